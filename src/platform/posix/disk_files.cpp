#include "platform/posix/disk_files.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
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

/// A file of a folder, opened where it is, never through a link.
class OpenFile {
public:
    OpenFile(const Folder& folder, const std::string& name, int flags)
        : descriptor_{
              ::openat(folder.descriptor(), name.c_str(), flags | O_NOFOLLOW | O_CLOEXEC, private_file)} {}

    [[nodiscard]] bool is_open() const { return descriptor_.is_open(); }
    /// Of the file that is open, whatever has come under its name since.
    [[nodiscard]] bool look(struct stat& status) const { return ::fstat(descriptor_.number(), &status) == 0; }
    [[nodiscard]] bool fill(std::string& text) const {
        return ::pread(descriptor_.number(), text.data(), text.size(), 0) == std::ssize(text);
    }
    [[nodiscard]] bool put(std::string_view text) const {
        return ::pwrite(descriptor_.number(), text.data(), text.size(), 0) == std::ssize(text);
    }
    [[nodiscard]] bool take_mode(mode_t mode) const { return ::fchmod(descriptor_.number(), mode) == 0; }

private:
    Descriptor descriptor_;
};

/// How `replace` names the unfinished text of a file: a number and an ending after its name.
[[nodiscard]] std::string unfinished_name(const std::string& name, pid_t number) {
    return name + '.' + std::to_string(number) + ".new";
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

/// Only ordinary files, and never through a link, for anything else there is not the game's.
void remove_unfinished_texts_of(const Folder& folder, const std::string& file) {
    const int listing = ::openat(folder.descriptor(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0) return;
    const std::unique_ptr<DIR, int (*)(DIR*)> entries{::fdopendir(listing), ::closedir};
    if (!entries) {
        ::close(listing);
        return;
    }
    while (const dirent* entry = ::readdir(entries.get())) {
        struct stat status {};
        if (is_unfinished_text_of(entry->d_name, file) &&
            ::fstatat(folder.descriptor(), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode))
            ::unlinkat(folder.descriptor(), entry->d_name, 0);
    }
}

[[nodiscard]] bool is_same_file(const struct stat& one, const struct stat& other) {
    return one.st_ino == other.st_ino && one.st_dev == other.st_dev;
}

} // namespace

class DiskFiles::File {
public:
    explicit File(const SaveFolder::Place& place) : folder_{place.folder}, name_{place.name} {}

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

    /// The file is replaced in the folder that was locked for it, so that a link that leads there
    /// stays where the player put it. The unfinished text is this process's own, for another may be
    /// saving too.
    [[nodiscard]] bool replace(std::string_view text) const {
        struct stat old {};
        const bool has_old = ::fstatat(folder_.descriptor(), name_.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0 &&
                             S_ISREG(old.st_mode);

        const pid_t own = ::getpid();
        for (pid_t number = own; number < own + unfinished_names; ++number) {
            const auto unfinished = unfinished_name(name_, number);
            // Made only where nothing is, and never through a link: what is planted under the name,
            // a link out of the folder or another's file, is left as it is, and the next name is tried.
            const OpenFile file{folder_, unfinished, O_WRONLY | O_CREAT | O_EXCL};
            if (!file.is_open()) {
                if (errno == EEXIST) continue;
                return false;
            }
            if ((!has_old || file.take_mode(old.st_mode & 07777)) && file.put(text) &&
                ::renameat(folder_.descriptor(), unfinished.c_str(), folder_.descriptor(), name_.c_str()) ==
                    0)
                return true;
            ::unlinkat(folder_.descriptor(), unfinished.c_str(), 0);
            return false;
        }
        return false;
    }

private:
    /// Whether anything is there. If that is an ordinary file and can be opened, it is open afterwards;
    /// a link that has come under the name since the start is not the file that was locked.
    bool look() {
        struct stat seen {};
        if (::fstatat(folder_.descriptor(), name_.c_str(), &seen, AT_SYMLINK_NOFOLLOW) != 0) return false;
        if (open_ && is_same_file(seen, status_)) return true;

        status_ = seen;
        open_.reset();
        if (!S_ISREG(seen.st_mode)) return true;
        for (const int access : {O_RDWR, O_RDONLY})
            if (open_.emplace(folder_, name_, access).is_open()) return true;
        open_.reset();
        return true;
    }

    const Folder& folder_;
    std::string name_;
    struct stat status_ {}; ///< Of the open file, as last looked at.
    std::optional<OpenFile> open_;
};

DiskFiles::DiskFiles(const SaveFolder& save, Writes writes) : save_{save}, writes_{writes} {
    for (const auto& place : save.places())
        files_.emplace(place.file, std::make_unique<File>(place));
}

DiskFiles::~DiskFiles() = default;

void DiskFiles::remove_unfinished_files() const {
    for (const auto& [file, folder, name] : save_.places()) {
        remove_unfinished_texts_of(save_.own_folder(), std::string{file});
        if (!folder.is(save_.own_folder()) || name != file) remove_unfinished_texts_of(folder, name);
    }
}

FileContent DiskFiles::read(std::string_view name) {
    const auto file = files_.find(name);
    if (file == files_.end()) return {FileContent::Status::unreadable};
    return file->second->read();
}

bool DiskFiles::write(std::string_view name, std::string_view text) {
    const auto file = files_.find(name);
    if (writes_ == Writes::refused || file == files_.end()) return false;
    return file->second->overwrite_in_place(text) || file->second->replace(text);
}

} // namespace murk
