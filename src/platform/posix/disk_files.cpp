#include "platform/posix/disk_files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>

namespace murk {
namespace {

constexpr off_t largest_file = 1 << 20;
/// The kernel copies a write a page at a time, and a signal can only come between two pages.
constexpr std::size_t page_size = 4096;
/// The save may hold the board's tokens: what the game creates is the player's alone.
constexpr mode_t private_file = 0600;
/// How many names an unfinished text may try, when something is already under the first.
constexpr pid_t unfinished_names = 16;

class Descriptor {
public:
    Descriptor(const std::string& path, int flags)
        : number_{::open(path.c_str(), flags | O_CLOEXEC, private_file)} {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (is_open()) ::close(number_);
    }

    [[nodiscard]] bool is_open() const { return number_ >= 0; }
    /// Of the file that is open, whatever has come under its name since.
    [[nodiscard]] bool look(struct stat& status) const { return ::fstat(number_, &status) == 0; }
    [[nodiscard]] bool fill(std::string& text) const {
        return ::pread(number_, text.data(), text.size(), 0) == std::ssize(text);
    }
    [[nodiscard]] bool put(std::string_view text) const {
        return ::pwrite(number_, text.data(), text.size(), 0) == std::ssize(text);
    }
    [[nodiscard]] bool take_mode(mode_t mode) const { return ::fchmod(number_, mode) == 0; }

private:
    int number_;
};

/// How `replace` names the unfinished text of the file at `path`: a number and an ending after its name.
[[nodiscard]] std::string unfinished_name(const std::string& path, pid_t number) {
    return path + '.' + std::to_string(number) + ".new";
}

[[nodiscard]] bool is_unfinished_text_of(std::string_view entry, std::string_view file) {
    constexpr std::string_view ending = ".new";
    if (entry.size() < file.size() + 2 + ending.size() || !entry.starts_with(file) ||
        !entry.ends_with(ending))
        return false;
    entry.remove_prefix(file.size());
    entry.remove_suffix(ending.size());
    return entry.front() == '.' && entry.find_first_not_of("0123456789", 1) == std::string_view::npos;
}

/// Where the name leads, or the name itself if nothing is there yet, or only a dangling link.
[[nodiscard]] std::string target_of(const std::string& path) {
    std::error_code error;
    const auto target = std::filesystem::canonical(path, error);
    return error ? path : target.string();
}

/// Only ordinary files, and never through a link, for anything else there is not the game's.
void remove_unfinished_texts_of(const std::filesystem::path& file) {
    std::error_code error;
    const auto name = file.filename().string();
    for (const auto& entry : std::filesystem::directory_iterator{file.parent_path(), error})
        if (std::filesystem::is_regular_file(entry.symlink_status(error)) &&
            is_unfinished_text_of(entry.path().filename().string(), name))
            std::filesystem::remove(entry.path(), error);
}

[[nodiscard]] bool is_same_file(const struct stat& one, const struct stat& other) {
    return one.st_ino == other.st_ino && one.st_dev == other.st_dev;
}

} // namespace

class DiskFiles::File {
public:
    explicit File(std::string path) : path_{std::move(path)} {}

    FileContent read() {
        using FileContent::Status::missing, FileContent::Status::unreadable;
        if (!look()) return {errno == ENOENT ? missing : unreadable};
        if (!open_ || !open_->look(status_) || status_.st_size > largest_file) return {unreadable};
        std::string text(static_cast<std::size_t>(status_.st_size), '\0');
        if (!open_->fill(text)) return {unreadable};
        return {FileContent::Status::read, std::move(text)};
    }

    bool overwrite_in_place(std::string_view text) {
        return text.size() <= page_size && look() && open_ && open_->look(status_) &&
               status_.st_size == std::ssize(text) && open_->put(text);
    }

    /// Through a link, the file that it leads to is replaced, so that the link stays where the
    /// player put it. The unfinished text is this process's own, for another may be saving too.
    [[nodiscard]] bool replace(std::string_view text) const {
        const std::string target = target_of(path_);
        struct stat old {};
        const bool has_old = ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);

        const pid_t own = ::getpid();
        for (pid_t number = own; number < own + unfinished_names; ++number) {
            const auto unfinished = unfinished_name(target, number);
            // Made only where nothing is, and never through a link: what is planted under the name,
            // a link out of the folder or another's file, is left as it is, and the next name is tried.
            const Descriptor file{unfinished, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW};
            if (!file.is_open()) {
                if (errno == EEXIST) continue;
                return false;
            }
            if ((!has_old || file.take_mode(old.st_mode & 07777)) && file.put(text) &&
                std::rename(unfinished.c_str(), target.c_str()) == 0)
                return true;
            ::unlink(unfinished.c_str());
            return false;
        }
        return false;
    }

private:
    /// Whether anything is there. If that is an ordinary file and can be opened, it is open afterwards.
    bool look() {
        struct stat seen {};
        if (::stat(path_.c_str(), &seen) != 0) return false;
        if (open_ && is_same_file(seen, status_)) return true;

        status_ = seen;
        open_.reset();
        if (!S_ISREG(seen.st_mode)) return true;
        for (const int access : {O_RDWR, O_RDONLY})
            if (open_.emplace(path_, access).is_open()) return true;
        open_.reset();
        return true;
    }

    std::string path_;
    struct stat status_ {}; ///< Of the open file, as last looked at.
    std::optional<Descriptor> open_;
};

DiskFiles::DiskFiles(std::string folder, Writes writes) : folder_{std::move(folder)}, writes_{writes} {}
DiskFiles::~DiskFiles() = default;

DiskFiles::File& DiskFiles::file(std::string_view name) {
    auto known = files_.find(name);
    if (known == files_.end())
        known = files_.emplace(name, std::make_unique<File>(folder_ + '/' + std::string{name})).first;
    return *known->second;
}

void DiskFiles::remove_unfinished_files(std::initializer_list<std::string_view> names) const {
    for (const auto name : names) {
        const auto own = folder_ + '/' + std::string{name};
        remove_unfinished_texts_of(own);
        if (const auto target = target_of(own); target != own) remove_unfinished_texts_of(target);
    }
}

FileContent DiskFiles::read(std::string_view name) {
    return file(name).read();
}

bool DiskFiles::write(std::string_view name, std::string_view text) {
    if (writes_ == Writes::refused) return false;
    File& target = file(name);
    return target.overwrite_in_place(text) || target.replace(text);
}

} // namespace murk
