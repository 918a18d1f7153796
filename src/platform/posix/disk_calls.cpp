/*
 * Passes each step of a save to the system, relative to an open folder or file, and leaves errno
 * for the caller to read.
 */
#include "platform/posix/disk_calls.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace murk {

int DiskCalls::create(int folder, const std::string& name, mode_t mode) const {
    return ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
}

bool DiskCalls::take_owner(int file, uid_t user, gid_t group) const {
    return ::fchown(file, user, group) == 0;
}

bool DiskCalls::take_mode(int file, mode_t mode) const {
    // Belongs after take_owner, since a change of owner can clear the set-user-ID and set-group-ID
    // bits.
    return ::fchmod(file, mode) == 0;
}

// A disk that takes only part of the text says why at the next try.
bool DiskCalls::write(int file, std::string_view text) const {
    for (std::size_t written = 0; written < text.size();) {
        const auto length =
            ::pwrite(file, text.data() + written, text.size() - written, static_cast<off_t>(written));
        // An interrupted call adds nothing to written, so the same offset is tried again.
        if (length < 0 && errno != EINTR) return false;
        // Without this a call that takes nothing would repeat forever, and it sets no errno
        // itself.
        if (length == 0) {
            errno = EIO;
            return false;
        }
        if (length > 0) written += static_cast<std::size_t>(length);
    }
    return true;
}

bool DiskCalls::sync(int descriptor) const {
    return ::fsync(descriptor) == 0;
}

bool DiskCalls::rename(int folder, const std::string& from, const std::string& to) const {
    return ::renameat(folder, from.c_str(), folder, to.c_str()) == 0;
}

// May overwrite errno, so the cause of an earlier failure must be read first.
void DiskCalls::remove(int folder, const std::string& name) const {
    ::unlinkat(folder, name.c_str(), 0);
}

} // namespace murk
