#include "platform/posix/disk_files.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <tuple>
#include <utility>

namespace murk {
namespace {

/// What is read of a file, and so what is written: a save that grew past it could not be read back.
constexpr std::size_t largest_file = 1 << 20;
/// The save may hold the board's tokens: what the game creates is the player's alone.
constexpr mode_t private_file = 0600;
/// How many names an unfinished text may try, when something is already under the first.
constexpr pid_t unfinished_names = 16;

std::string reason_of(int error) {
    return std::generic_category().message(error);
}

/// Of a call that has failed: what the system said, which is never that nothing went wrong.
[[nodiscard]] int error_of_failure() {
    return errno != 0 ? errno : EIO;
}

[[nodiscard]] FileContent unreadable(int error) {
    return {FileContent::Status::unreadable, {}, reason_of(error)};
}

/// Where it is one, an ordinary file of the folder, never reached through a link nor waited on.
[[nodiscard]] FileContent read_file(const Folder& folder, const std::string& name) {
    struct stat status {};
    if (::fstatat(folder.descriptor(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? FileContent{} : unreadable(errno);
    if (S_ISDIR(status.st_mode)) return unreadable(EISDIR);
    if (!S_ISREG(status.st_mode)) return unreadable(S_ISLNK(status.st_mode) ? ELOOP : EINVAL);
    const Descriptor file{
        ::openat(folder.descriptor(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
    if (!file.is_open()) return unreadable(errno);
    // Of the file that is open, whatever has come under its name since.
    if (::fstat(file.number(), &status) != 0) return unreadable(errno);
    if (!S_ISREG(status.st_mode)) return unreadable(EINVAL);
    if (std::cmp_greater(status.st_size, largest_file)) return unreadable(EFBIG);
    std::string text(static_cast<std::size_t>(status.st_size), '\0');
    const auto length = ::pread(file.number(), text.data(), text.size(), 0);
    if (length < 0) return unreadable(errno);
    if (length != std::ssize(text)) return unreadable(EIO);
    return {FileContent::Status::read, std::move(text)};
}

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

} // namespace

class DiskFiles::File {
public:
    explicit File(const SaveFolder::Place& place) : folder_{place.folder}, name_{place.name} {}

    [[nodiscard]] FileContent read() const { return read_file(folder_, name_); }

    /// The file is replaced in the folder that was locked for it, so that a link that leads there
    /// stays where the player put it. The unfinished text is this process's own, for another may be
    /// saving too. 0, or why it could not be, as the system says it.
    [[nodiscard]] int replace(std::string_view text, const DiskCalls& calls) const {
        if (text.size() > largest_file) return EFBIG;
        // The replacement keeps the old one's owner, and a new file takes the folder's, so that a copy
        // run as root leaves the player a save of their own.
        struct stat old {};
        const bool has_old = ::fstatat(folder_.descriptor(), name_.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0 &&
                             S_ISREG(old.st_mode);
        if (!has_old && ::fstat(folder_.descriptor(), &old) != 0) return error_of_failure();
        const bool is_anothers = old.st_uid != ::geteuid() || old.st_gid != ::getegid();

        const pid_t own = ::getpid();
        for (pid_t number = own; number < own + unfinished_names; ++number) {
            const auto unfinished = unfinished_name(name_, number);
            // Made only where nothing is, and never through a link: what is planted under the name,
            // a link out of the folder or another's file, is left as it is, and the next name is tried.
            const Descriptor file{calls.create(folder_.descriptor(), unfinished, private_file)};
            if (!file.is_open()) {
                if (errno == EEXIST) continue;
                return error_of_failure();
            }
            // Where this process may give it away, that is; elsewhere the file stays its own.
            if (is_anothers) std::ignore = calls.take_owner(file.number(), old.st_uid, old.st_gid);
            // The text is on the disk before it takes the file's name, and the name before the save is
            // done: whenever the power goes, the file holds the old text or the new, whole.
            if ((!has_old || calls.take_mode(file.number(), old.st_mode & 07777)) &&
                calls.write(file.number(), text) && calls.sync(file.number()) &&
                calls.rename(folder_.descriptor(), unfinished, name_)) {
                // A folder that can be searched but not read cannot be synced, and may come back with
                // the old; any other folder that cannot be synced has not kept the save.
                if (calls.sync(folder_.descriptor()) || folder_.error() != 0) return 0;
                return error_of_failure();
            }
            const int error = error_of_failure();
            calls.remove(folder_.descriptor(), unfinished);
            return error;
        }
        return EEXIST;
    }

    [[nodiscard]] const Folder& folder() const { return folder_; }
    [[nodiscard]] const std::string& name() const { return name_; }

private:
    const Folder& folder_;
    std::string name_;
};

DiskFiles::DiskFiles(const SaveFolder& save, const DiskCalls& calls) : save_{save}, calls_{calls} {
    for (const auto& place : save.places())
        files_.emplace(place.file, std::make_unique<File>(place));
}

DiskFiles::~DiskFiles() = default;

void DiskFiles::remove_unfinished_files() const {
    const Folder* own = save_.own_folder();
    for (const auto& [file, folder, name] : save_.places()) {
        remove_unfinished_texts_of(*own, std::string{file});
        if (!folder.is(*own) || name != file) remove_unfinished_texts_of(folder, name);
    }
}

FileContents DiskFiles::read_all() const {
    FileContents contents;
    for (const auto& [name, file] : files_)
        contents.emplace(name, file->read());
    return contents;
}

SaveFolder::Problem DiskFiles::problem_at_start(const FileContents& start) const {
    if (save_.problem().trouble != SaveFolder::Trouble::none) return save_.problem();
    for (const auto& [name, file] : files_)
        if (const auto content = start.find(name);
            content != start.end() && content->second.status == FileContent::Status::unreadable)
            return {SaveFolder::Trouble::cannot_read, "cannot read its save " + file->name() + " in",
                    file->folder().path(), content->second.reason};
    return {};
}

FileContent DiskFiles::read(std::string_view name) {
    const auto file = files_.find(name);
    if (file == files_.end()) return unreadable(ENOENT);
    return file->second->read();
}

bool DiskFiles::write(std::string_view name, std::string_view text) {
    const auto file = files_.find(name);
    if (writes_ == Writes::refused || file == files_.end()) return false;
    const int error = file->second->replace(text, calls_);
    if (error != 0) {
        SaveFolder::Problem trouble{SaveFolder::Trouble::cannot_save,
                                    "cannot save " + file->second->name() + " in",
                                    file->second->folder().path(), reason_of(error)};
        const std::scoped_lock lock{mutex_};
        if (std::ranges::find(told_, trouble) == told_.end()) {
            told_.push_back(trouble);
            untold_.push_back(std::move(trouble));
        }
    }
    return error == 0;
}

std::vector<SaveFolder::Problem> DiskFiles::take_troubles() {
    const std::scoped_lock lock{mutex_};
    return std::exchange(untold_, {});
}

} // namespace murk
