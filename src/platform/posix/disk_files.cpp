#include "platform/posix/disk_files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>

namespace murk {
namespace {

constexpr off_t largest_file = 1 << 20;
/// The kernel copies a write a page at a time, and a signal can only come between two pages.
constexpr std::size_t page_size = 4096;

class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : number_{::open(path.c_str(), flags | O_CLOEXEC, 0644)} {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (is_open()) ::close(number_);
    }

    [[nodiscard]] bool is_open() const { return number_ >= 0; }
    [[nodiscard]] bool fill(std::string& text) const {
        return ::pread(number_, text.data(), text.size(), 0) == std::ssize(text);
    }
    [[nodiscard]] bool put(std::string_view text) const {
        return ::pwrite(number_, text.data(), text.size(), 0) == std::ssize(text);
    }

private:
    int number_;
};

} // namespace

class DiskFiles::File {
public:
    explicit File(std::string path) : path_{std::move(path)} {}

    FileContent read() {
        using FileContent::Status::missing, FileContent::Status::unreadable;
        if (!look()) return {errno == ENOENT ? missing : unreadable};
        if (!open_ || status_.st_size > largest_file) return {unreadable};
        std::string text(static_cast<std::size_t>(status_.st_size), '\0');
        if (!open_->fill(text)) return {unreadable};
        return {FileContent::Status::read, std::move(text)};
    }

    bool overwrite_in_place(std::string_view text) {
        return text.size() <= page_size && look() && open_ && status_.st_size == std::ssize(text) &&
               open_->put(text);
    }

    [[nodiscard]] bool replace(std::string_view text) const {
        const auto unfinished = path_ + ".new";
        if (Descriptor{unfinished, O_WRONLY | O_CREAT | O_TRUNC}.put(text) &&
            std::rename(unfinished.c_str(), path_.c_str()) == 0)
            return true;
        ::unlink(unfinished.c_str());
        return false;
    }

private:
    /// Whether anything is there. If that is an ordinary file and can be opened, it is open afterwards.
    bool look() {
        const auto before = status_;
        if (::stat(path_.c_str(), &status_) != 0) return false;
        if (open_ && status_.st_ino == before.st_ino && status_.st_dev == before.st_dev) return true;

        open_.reset();
        if (!S_ISREG(status_.st_mode)) return true;
        for (const int access : {O_RDWR, O_RDONLY})
            if (open_.emplace(path_, access).is_open()) return true;
        open_.reset();
        return true;
    }

    std::string path_;
    struct stat status_ {};
    std::optional<Descriptor> open_;
};

DiskFiles::DiskFiles(std::string folder) : folder_{std::move(folder)} {}
DiskFiles::~DiskFiles() = default;

DiskFiles::File& DiskFiles::file(std::string_view name) {
    auto known = files_.find(name);
    if (known == files_.end())
        known = files_.emplace(name, std::make_unique<File>(folder_ + '/' + std::string{name})).first;
    return *known->second;
}

FileContent DiskFiles::read(std::string_view name) {
    return file(name).read();
}

bool DiskFiles::write(std::string_view name, std::string_view text) {
    File& target = file(name);
    return target.overwrite_in_place(text) || target.replace(text);
}

} // namespace murk
