#pragma once

#include "platform/posix/descriptor.hpp"

#include <sys/types.h>

#include <string>

namespace murk {

/// A folder opened once. What is reached through it stays in that folder, wherever the folder is moved
/// and whatever comes under its name since.
class Folder {
public:
    /// The folder at `path`, which is also what is said of it.
    explicit Folder(const std::string& path);
    /// The folder at `relative` from `base`, said to be at `path`.
    Folder(const Folder& base, const std::string& relative, std::string path);

    [[nodiscard]] bool is_open() const { return descriptor_.is_open(); }
    [[nodiscard]] int descriptor() const { return descriptor_.number(); }
    /// Why it could not be opened, or only as a place that cannot be read: as the system says it.
    [[nodiscard]] int error() const { return error_; }
    [[nodiscard]] const std::string& path() const { return path_; }
    /// Whether both are one folder, under whatever names they were opened.
    [[nodiscard]] bool is(const Folder& other) const;
    /// Why this process may not make and replace files in it, as the system says it; 0 if it may.
    [[nodiscard]] int write_error() const;

private:
    Folder(int base, const std::string& relative, std::string path);

    Descriptor descriptor_;
    int error_ = 0;
    std::string path_;
    dev_t device_ = 0;
    ino_t inode_ = 0;
};

} // namespace murk
