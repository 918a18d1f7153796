#include "platform/posix/disk_files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>

namespace murk {
namespace {

constexpr std::size_t largest_file = 1 << 20;
/// The kernel copies a write a page at a time, and a signal can only come between two pages.
constexpr std::size_t page_size = 4096;

class Descriptor {
public:
    // Without O_NONBLOCK, a pipe in the file's place would hang the game.
    Descriptor(const std::string& path, int flags)
        : number_{::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0644)} {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (is_open()) ::close(number_);
    }

    [[nodiscard]] bool is_open() const { return number_ >= 0; }

    /// Nothing unless it is an ordinary file.
    [[nodiscard]] std::optional<std::size_t> size() const {
        struct stat status {};
        if (::fstat(number_, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
        return static_cast<std::size_t>(status.st_size);
    }

    [[nodiscard]] bool fill(std::string& text) const {
        return ::read(number_, text.data(), text.size()) == std::ssize(text);
    }
    [[nodiscard]] bool put(std::string_view text) const {
        return ::write(number_, text.data(), text.size()) == std::ssize(text);
    }

private:
    int number_;
};

/// Some thirty times cheaper than a new file, which matters when a nuke saves once for each zombie.
bool overwrite_in_place(const std::string& path, std::string_view text) {
    if (text.size() > page_size) return false;
    const Descriptor file{path, O_WRONLY};
    return file.size() == text.size() && file.put(text);
}

bool replace(const std::string& path, std::string_view text) {
    const auto unfinished = path + ".new";
    if (Descriptor{unfinished, O_WRONLY | O_CREAT | O_TRUNC}.put(text) &&
        std::rename(unfinished.c_str(), path.c_str()) == 0)
        return true;
    ::unlink(unfinished.c_str());
    return false;
}

} // namespace

FileContent DiskFiles::read(std::string_view name) {
    const auto path = path_of(name);
    const Descriptor file{path, O_RDONLY};
    if (!file.is_open())
        return {errno == ENOENT ? FileContent::Status::missing : FileContent::Status::unreadable};

    const auto size = file.size();
    if (!size || *size > largest_file) return {FileContent::Status::unreadable};
    std::string text(*size, '\0');
    if (!file.fill(text)) return {FileContent::Status::unreadable};
    return {FileContent::Status::read, std::move(text)};
}

bool DiskFiles::write(std::string_view name, std::string_view text) {
    const auto path = path_of(name);
    return overwrite_in_place(path, text) || replace(path, text);
}

} // namespace murk
