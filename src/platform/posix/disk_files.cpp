#include "platform/posix/disk_files.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <optional>
#include <tuple>

namespace murk {
namespace {

constexpr off_t largest_file = 1 << 20;
/// The save may hold the board's tokens: what the game creates is the player's alone.
constexpr mode_t private_file = 0600;
/// How many names an unfinished text may try, when something is already under the first.
constexpr pid_t unfinished_names = 16;

/// A file of a folder, opened for reading where it is, never through a link.
class OpenFile {
public:
    OpenFile(const Folder& folder, const std::string& name)
        : descriptor_{::openat(folder.descriptor(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC)} {}

    [[nodiscard]] bool is_open() const { return descriptor_.is_open(); }
    /// Of the file that is open, whatever has come under its name since.
    [[nodiscard]] bool look(struct stat& status) const { return ::fstat(descriptor_.number(), &status) == 0; }
    [[nodiscard]] bool fill(std::string& text) const {
        return ::pread(descriptor_.number(), text.data(), text.size(), 0) == std::ssize(text);
    }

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

    /// The file is replaced in the folder that was locked for it, so that a link that leads there
    /// stays where the player put it. The unfinished text is this process's own, for another may be
    /// saving too. Nothing that a read keeps is changed, so a read may go on meanwhile.
    [[nodiscard]] bool replace(std::string_view text, const DiskCalls& calls) const {
        struct stat old {};
        const bool has_old = ::fstatat(folder_.descriptor(), name_.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0 &&
                             S_ISREG(old.st_mode);

        const pid_t own = ::getpid();
        for (pid_t number = own; number < own + unfinished_names; ++number) {
            const auto unfinished = unfinished_name(name_, number);
            // Made only where nothing is, and never through a link: what is planted under the name,
            // a link out of the folder or another's file, is left as it is, and the next name is tried.
            const Descriptor file{calls.create(folder_.descriptor(), unfinished, private_file)};
            if (!file.is_open()) {
                if (errno == EEXIST) continue;
                return false;
            }
            // The text is on the disk before it takes the file's name, and the name before the save is
            // done: whenever the power goes, the file holds the old text or the new, whole. A folder that
            // can be written but not read cannot be synced, and may come back with the old.
            if ((!has_old || calls.take_mode(file.number(), old.st_mode & 07777)) &&
                calls.write(file.number(), text) && calls.sync(file.number()) &&
                calls.rename(folder_.descriptor(), unfinished, name_)) {
                std::ignore = calls.sync(folder_.descriptor());
                return true;
            }
            calls.remove(folder_.descriptor(), unfinished);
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
        if (!open_.emplace(folder_, name_).is_open()) open_.reset();
        return true;
    }

    const Folder& folder_;
    std::string name_;
    struct stat status_ {}; ///< Of the open file, as last looked at.
    std::optional<OpenFile> open_;
};

DiskFiles::DiskFiles(const SaveFolder& save, Writes writes, const DiskCalls& calls)
    : save_{save}, writes_{writes}, calls_{calls} {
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
    return file->second->replace(text, calls_);
}

} // namespace murk
