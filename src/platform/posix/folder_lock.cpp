#include "platform/posix/folder_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace murk {

FolderLock::FolderLock(const std::string& folder)
    : descriptor_{::open((folder + "/running.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)} {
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
