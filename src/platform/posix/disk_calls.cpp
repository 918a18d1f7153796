#include "platform/posix/disk_calls.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace murk {

int DiskCalls::create(int folder, const std::string& name, mode_t mode) const {
    return ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
}

bool DiskCalls::take_mode(int file, mode_t mode) const {
    return ::fchmod(file, mode) == 0;
}

bool DiskCalls::write(int file, std::string_view text) const {
    return ::pwrite(file, text.data(), text.size(), 0) == std::ssize(text);
}

bool DiskCalls::sync(int descriptor) const {
    return ::fsync(descriptor) == 0;
}

bool DiskCalls::rename(int folder, const std::string& from, const std::string& to) const {
    return ::renameat(folder, from.c_str(), folder, to.c_str()) == 0;
}

void DiskCalls::remove(int folder, const std::string& name) const {
    ::unlinkat(folder, name.c_str(), 0);
}

} // namespace murk
