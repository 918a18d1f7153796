#pragma once

#include "platform/ports/files.hpp"
#include "platform/posix/disk_calls.hpp"
#include "platform/posix/save_folder.hpp"

#include <memory>
#include <mutex>

namespace murk {

/// The files of a save folder on disk, each reached through the folder that was locked for it. Every
/// write replaces the file whole and waits until it is on the disk, so a kill or a power cut at any
/// moment leaves the old text or the new. The game reads them all and checks them at the start, on the
/// main thread; from then on every read and write is made on its writing thread, and the main thread
/// only takes the troubles.
class DiskFiles final : public Files {
public:
    /// Of the files that `save` has found; no other is read or written.
    explicit DiskFiles(const SaveFolder& save, const DiskCalls& calls = system_disk_calls);
    ~DiskFiles() override;

    /// From the disk, each time.
    [[nodiscard]] FileContent read(std::string_view name) override;
    /// What cannot be written is told once, by `take_troubles`.
    [[nodiscard]] bool write(std::string_view name, std::string_view text) override;

    /// Every file, as it is now.
    [[nodiscard]] FileContents read_all() const;
    /// What keeps this copy from saving: the folder's trouble, or else a file that could not be read
    /// at the start, `start`, which a fresh start would write over.
    [[nodiscard]] SaveFolder::Problem problem_at_start(const FileContents& start) const;
    /// A copy of the game that cannot keep its progress leaves the folder as it is: before any write.
    void refuse_writes() { writes_ = Writes::refused; }

    /// Each process writes through an unfinished file of its own, beside the file or the file that its
    /// link leads to, which a process killed meanwhile leaves behind. Clears those of its files, and
    /// nothing else, for the one that owns the folder, while no other is writing.
    void remove_unfinished_files() const;

    /// The troubles that writes have met since the last call, from any thread; each only the first
    /// time that it comes.
    [[nodiscard]] std::vector<SaveFolder::Problem> take_troubles();

private:
    enum class Writes : std::uint8_t { allowed, refused };
    class File;

    const SaveFolder& save_;
    Writes writes_ = Writes::allowed;
    const DiskCalls& calls_;
    std::map<std::string, std::unique_ptr<File>, std::less<>> files_;
    std::mutex mutex_;
    std::vector<SaveFolder::Problem> told_;
    std::vector<SaveFolder::Problem> untold_;
};

} // namespace murk
