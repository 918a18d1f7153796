#pragma once

#include "platform/posix/folder.hpp"

#include <cstdint>

namespace murk {

/// Keeps other copies of the program out of a folder for as long as it lives. The kernel lets go of
/// it when the process ends, however it ends, so a crash leaves nothing stale behind.
class FolderLock {
public:
    enum class Claim : std::uint8_t {
        held,
        held_elsewhere,
        impossible, ///< No lock can be made there, so another copy could be writing unseen.
    };

    /// Whether the older builds' lock file is made as well as the lock on the folder itself.
    enum class LockFile : std::uint8_t { always, where_the_folder_takes_no_lock };

    explicit FolderLock(Folder folder, LockFile lock_file = LockFile::always);

    [[nodiscard]] Claim claim() const { return claim_; }
    /// Why no lock could be made, as the system says it.
    [[nodiscard]] int error() const { return error_; }
    /// What is locked, to be reached through.
    [[nodiscard]] const Folder& folder() const { return folder_; }

private:
    Folder folder_;
    Descriptor lock_file_;
    Claim claim_ = Claim::impossible;
    int error_ = 0;
};

} // namespace murk
