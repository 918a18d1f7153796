#include "platform/posix/folder_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace murk {
namespace {

using Claim = FolderLock::Claim;

/// The file that older builds lock, where it is one. What else may stand under its name is not the
/// game's: a link is never followed, and a pipe never waited on.
int open_lock_file(const std::string& folder) {
    const auto path = folder + "/running.lock";
    constexpr int as_it_is = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    // A lock can be taken on a file that can only be read, as in a folder that is read-only.
    int file = ::open(path.c_str(), O_RDWR | O_CREAT | as_it_is, 0600);
    if (file < 0) file = ::open(path.c_str(), O_RDONLY | as_it_is);
    struct stat status {};
    if (file >= 0 && (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode))) {
        ::close(file);
        return -1;
    }
    return file;
}

Claim claim_of(int descriptor) {
    if (descriptor < 0) return Claim::impossible;
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) return Claim::held;
    return errno == EWOULDBLOCK ? Claim::held_elsewhere : Claim::impossible;
}

} // namespace

// The folder itself is locked, which needs no file that the player may not be able to open. So is the
// older builds' file, so that a copy of one and a copy of this see each other; and where the folder
// cannot take a lock, as on some network disks, that file still guards it.
FolderLock::FolderLock(const std::string& folder)
    : descriptors_{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), open_lock_file(folder)} {
    const Claim claims[]{claim_of(descriptors_[0]), claim_of(descriptors_[1])};
    if (std::ranges::find(claims, Claim::held_elsewhere) != std::end(claims))
        claim_ = Claim::held_elsewhere;
    else if (std::ranges::find(claims, Claim::held) != std::end(claims))
        claim_ = Claim::held;
}

FolderLock::~FolderLock() {
    for (const int descriptor : descriptors_)
        if (descriptor >= 0) ::close(descriptor);
}

} // namespace murk
