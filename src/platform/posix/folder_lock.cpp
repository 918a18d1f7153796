#include "platform/posix/folder_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <tuple>

namespace murk {
namespace {

using Claim = FolderLock::Claim;

/// The file that older builds lock, where it is one. What else may stand under its name is not the
/// game's: a link is never followed, and a pipe never waited on.
Descriptor open_lock_file(const Folder& folder) {
    constexpr const char* name = "running.lock";
    constexpr int as_it_is = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    // A lock can be taken on a file that can only be read, as in a folder that is read-only.
    Descriptor file{::openat(folder.descriptor(), name, O_RDWR | O_CREAT | as_it_is, 0600)};
    if (!file.is_open()) file = Descriptor{::openat(folder.descriptor(), name, O_RDONLY | as_it_is)};
    struct stat status {};
    if (file.is_open() && ::fstat(file.number(), &status) == 0 && !S_ISREG(status.st_mode)) {
        errno = EINVAL;
        return {};
    }
    // The folder's owner keeps it, where this process may give it, as when root plays with another's HOME.
    struct stat owner {};
    if (file.is_open() && ::fstat(folder.descriptor(), &owner) == 0 &&
        (status.st_uid != owner.st_uid || status.st_gid != owner.st_gid))
        std::ignore = ::fchown(file.number(), owner.st_uid, owner.st_gid);
    return file;
}

struct Attempt {
    Claim claim;
    int error = 0;
};

Attempt claim_of(int descriptor) {
    if (descriptor < 0 || ::flock(descriptor, LOCK_EX | LOCK_NB) != 0)
        return {errno == EWOULDBLOCK ? Claim::held_elsewhere : Claim::impossible, errno};
    return {Claim::held};
}

} // namespace

// The folder itself is locked, which needs no file that the player may not be able to open. So is the
// older builds' file, so that a copy of one and a copy of this see each other; and where the folder
// cannot take a lock, as on some network disks, that file still guards it. Another folder needs it only
// for that, for older builds never lock one.
FolderLock::FolderLock(Folder folder, LockFile lock_file) : folder_{std::move(folder)} {
    if (!folder_.is_open()) {
        error_ = folder_.error();
        return;
    }
    const Attempt on_folder =
        folder_.error() == 0 ? claim_of(folder_.descriptor()) : Attempt{Claim::impossible, folder_.error()};
    if (lock_file == LockFile::where_the_folder_takes_no_lock && on_folder.claim != Claim::impossible) {
        claim_ = on_folder.claim;
        return;
    }
    lock_file_ = open_lock_file(folder_);
    const Attempt on_file =
        lock_file_.is_open() ? claim_of(lock_file_.number()) : Attempt{Claim::impossible, errno};
    if (on_folder.claim == Claim::held_elsewhere || on_file.claim == Claim::held_elsewhere)
        claim_ = Claim::held_elsewhere;
    else if (on_folder.claim == Claim::held || on_file.claim == Claim::held)
        claim_ = Claim::held;
    else
        error_ = on_folder.error;
}

} // namespace murk
