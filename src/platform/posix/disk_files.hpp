#pragma once

#include "platform/ports/files.hpp"
#include "platform/posix/save_folder.hpp"

#include <map>
#include <memory>

namespace murk {

/// The files of a save folder on disk, each reached through the folder that was locked for it. A nuke
/// saves once for each zombie, so a file is kept open for as long as it is the one under its name, and
/// a text of the same length is written over the old one.
class DiskFiles final : public Files {
public:
    /// A copy of the game that cannot keep the others out of the folder leaves it as it is.
    enum class Writes : std::uint8_t { allowed, refused };

    /// Of the files that `save` has found; no other is read or written.
    explicit DiskFiles(const SaveFolder& save, Writes writes = Writes::allowed);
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
    std::map<std::string, std::unique_ptr<File>, std::less<>> files_;
};

} // namespace murk
