#pragma once

#include "platform/ports/files.hpp"
#include "platform/posix/disk_calls.hpp"
#include "platform/posix/save_folder.hpp"

#include <map>
#include <memory>

namespace murk {

/// The files of a save folder on disk, each reached through the folder that was locked for it. Every
/// write replaces the file whole and waits until it is on the disk, so a kill or a power cut at any
/// moment leaves the old text or the new. The game reads its save every frame, so a file is kept open
/// for reading for as long as it is the one under its name. A read and a write may go on at once, in two
/// threads, for a write changes nothing that a read keeps.
class DiskFiles final : public Files {
public:
    /// A copy of the game that cannot keep the others out of the folder leaves it as it is.
    enum class Writes : std::uint8_t { allowed, refused };

    /// Of the files that `save` has found; no other is read or written.
    explicit DiskFiles(const SaveFolder& save, Writes writes = Writes::allowed,
                       const DiskCalls& calls = system_disk_calls);
    ~DiskFiles() override;

    [[nodiscard]] FileContent read(std::string_view name) override;
    [[nodiscard]] bool write(std::string_view name, std::string_view text) override;

    /// Each process writes through an unfinished file of its own, beside the file or the file that its
    /// link leads to, which a process killed meanwhile leaves behind. Clears those of its files, and
    /// nothing else, for the one that owns the folder, while no other is writing.
    void remove_unfinished_files() const;

private:
    class File;

    const SaveFolder& save_;
    Writes writes_;
    const DiskCalls& calls_;
    std::map<std::string, std::unique_ptr<File>, std::less<>> files_;
};

} // namespace murk
