/*
 * Opens a folder once by descriptor and keeps its device and inode, so later calls work on that
 * folder itself and not on whatever its path names by then.
 */
#include "platform/posix/folder.hpp"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

namespace murk {

Folder::Folder(const std::string& path) : Folder{AT_FDCWD, path, path} {}

Folder::Folder(const Folder& base, const std::string& relative, std::string path)
    : Folder{base.descriptor(), relative, std::move(path)} {}

// A folder that can be searched but not read is still held, though the kernel then takes no lock on it.
Folder::Folder(int base, const std::string& relative, std::string path) : path_{std::move(path)} {
    descriptor_ = Descriptor{::openat(base, relative.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (!is_open()) {
        // This stays set even when the `O_PATH` open below succeeds; `FolderLock` takes an open
        // folder with an error as one that cannot be locked.
        error_ = errno;
        if (error_ == EACCES)
            descriptor_ = Descriptor{::openat(base, relative.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)};
    }
    struct stat status {};
    if (is_open() && ::fstat(descriptor(), &status) != 0) {
        error_ = errno;
        descriptor_ = Descriptor{};
    }
    if (!is_open()) return;
    device_ = status.st_dev;
    inode_ = status.st_ino;
}

bool Folder::is(const Folder& other) const {
    return is_open() && other.is_open() && device_ == other.device_ && inode_ == other.inode_;
}

// Asked of "." under the descriptor, with the effective user's rights, which are those that count
// for making files.
int Folder::write_error() const {
    return ::faccessat(descriptor(), ".", W_OK | X_OK, AT_EACCESS) == 0 ? 0 : errno;
}

} // namespace murk
