#include "platform/posix/folder_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace murk {

FolderLock::FolderLock(const std::string& folder) {
    const auto path = folder + "/running.lock";
    // A lock can be taken on a file that can only be read, as in a folder that is read-only.
    descriptor_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor_ < 0) descriptor_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor_ < 0) return;
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) == 0)
        claim_ = Claim::held;
    else if (errno == EWOULDBLOCK)
        claim_ = Claim::held_elsewhere;
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

} // namespace murk
