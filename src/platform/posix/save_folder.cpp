/*
 * Finds where the game's data belongs, makes that folder, and settles for each file which locked
 * folder and which name it is written under. The constructor makes the path, opens and locks the
 * save folder, follows the links of each file in turn, and only then picks the one problem to
 * report, since that choice needs every lock to have been tried. `locks_` holds each distinct
 * folder once, with the save folder at index 0, and `entries_` refers to it by index.
 */
#include "platform/posix/save_folder.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <tuple>

namespace murk {
namespace {

using Trouble = SaveFolder::Trouble;

/// As many links in a row as the kernel follows.
constexpr int longest_chain = 40;

std::string reason_of(int error) {
    return std::generic_category().message(error);
}

std::string without_trailing_slashes(std::string path) {
    while (path.size() > 1 && path.ends_with('/'))
        path.pop_back();
    return path;
}

/// Makes what is missing of the path, each folder for the user alone; 0, or why it cannot. The user is
/// the owner of the folder that it is made in, as when root plays with another's HOME.
int make_folders(const std::string& path) {
    struct stat above {};
    // The search starts at 1 to pass over the leading slash: "/a/b" gives "/a", then "/a/b" when
    // no slash is left and `end` is `npos`.
    for (std::size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
        const auto folder = path.substr(0, end);
        if (::mkdir(folder.c_str(), 0700) == 0) {
            if (above.st_uid != ::geteuid() || above.st_gid != ::getegid())
                std::ignore = ::lchown(folder.c_str(), above.st_uid, above.st_gid);
        } else if (const int error = errno; error != EEXIST) {
            // `EEXIST` also comes when a plain file has the name; then the next `mkdir`, or
            // opening the result as a folder, fails instead.
            return error;
        }
        if (end == std::string::npos) return 0;
        // Follows links, so the next folder takes the owner of the one it really lies in. A link
        // that leads nowhere ends the walk with an error here.
        if (::stat(folder.c_str(), &above) != 0) return errno;
    }
}

/// What a link says, or nothing if it cannot be read.
std::optional<std::string> read_link(const Folder& folder, const std::string& name) {
    std::string target(256, '\0');
    for (;;) {
        const auto length = ::readlinkat(folder.descriptor(), name.c_str(), target.data(), target.size());
        if (length < 0) return std::nullopt;
        // `readlinkat` cuts a long target without saying so, so a length that fills the buffer may
        // be incomplete: at 256 the buffer doubles to 512 and the link is read again. Trailing
        // slashes go, so that the caller finds a name after the last slash.
        if (static_cast<std::size_t>(length) < target.size())
            return without_trailing_slashes(target.substr(0, static_cast<std::size_t>(length)));
        target.resize(target.size() * 2);
    }
}

} // namespace

std::optional<std::string> user_data_folder(std::string_view application,
                                            const std::function<const char*(const char*)>& variable) {
    // An empty or relative path counts as none.
    const auto full_path = [&](const char* name) -> std::optional<std::string> {
        const char* value = variable(name);
        if (value == nullptr || value[0] != '/') return std::nullopt;
        return without_trailing_slashes(value);
    };
    std::optional<std::string> data = full_path("XDG_DATA_HOME");
    if (!data) {
        const auto home = full_path("HOME");
        if (!home) return std::nullopt;
        // A HOME of "/" is emptied first, which gives "/.local/share" and not "//.local/share".
        data = (*home == "/" ? "" : *home) + "/.local/share";
    }
    return (*data == "/" ? "" : *data) + '/' + std::string{application};
}

SaveFolder::SaveFolder(const std::optional<std::string>& path, const std::vector<std::string_view>& files) {
    if (!path) {
        problem_ = {Trouble::no_folder, "has no folder to save in", "",
                    "neither XDG_DATA_HOME nor HOME is a full path"};
        return;
    }
    if (const int error = make_folders(*path); error != 0) {
        problem_ = {Trouble::cannot_make, "cannot make its save folder", *path, reason_of(error)};
        return;
    }
    // Must be the first lock made: index 0 stands for the save folder in `find_place`,
    // `find_problem` and `own_folder`.
    locks_.emplace_back(Folder{*path});
    if (!locks_.front().folder().is_open()) {
        problem_ = {Trouble::cannot_make, "cannot make its save folder", *path,
                    reason_of(locks_.front().folder().error())};
        return;
    }
    for (const auto file : files)
        find_place(file);
    find_problem();
}

// Each link of a chain is read from the folder that the one before led into, as the kernel would.
void SaveFolder::find_place(std::string_view file) {
    std::optional<Folder> reached;
    std::string name{file};
    for (int links = 0;; ++links) {
        const Folder& folder = reached ? *reached : locks_.front().folder();
        struct stat status {};
        // A name that does not exist ends the chain just as a plain file does, so a file not yet
        // saved still gets its place.
        if (::fstatat(folder.descriptor(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISLNK(status.st_mode))
            break;
        // With `links` counted from 0, forty links are followed and the forty-first gives `ELOOP`,
        // which also ends a circle of links.
        const auto target = links < longest_chain ? read_link(folder, name) : std::nullopt;
        const int error = links < longest_chain ? errno : ELOOP;
        const std::filesystem::path shown = std::filesystem::path{folder.path()} / name;
        if (!target) {
            leads_nowhere_ = {Trouble::leads_nowhere, "cannot follow the link of its save", shown.string(),
                              reason_of(error)};
            return;
        }
        const auto slash = target->rfind('/');
        // "../b/save" splits into "../b" and "save", "/save" into "/" and "save", and a bare
        // "save" stays in the same folder as ".". A full path works too, because `openat` then
        // ignores the base folder.
        const std::string inside =
            slash == std::string::npos ? "." : target->substr(0, slash == 0 ? 1 : slash);
        Folder next{folder, inside, (shown.parent_path() / inside).lexically_normal().string()};
        if (!next.is_open()) {
            leads_nowhere_ = {Trouble::leads_nowhere,
                              "cannot reach the folder that its save's link leads into", next.path(),
                              reason_of(next.error())};
            return;
        }
        name = slash == std::string::npos ? *target : target->substr(slash + 1);
        // `folder` may refer to what `reached` holds, so it is replaced only once the next folder
        // has been opened from it.
        reached = std::move(next);
    }
    entries_.push_back({std::string{file}, reached ? lock_of(std::move(*reached)) : 0, name});
}

std::size_t SaveFolder::lock_of(Folder folder) {
    // A folder already held must not be locked again: `flock` belongs to each opening, so a second
    // one in this same process would be refused and look like another copy of the game. Two files
    // linked into one folder therefore share its lock.
    for (std::size_t index = 0; index < locks_.size(); ++index)
        if (locks_[index].folder().is(folder)) return index;
    locks_.emplace_back(std::move(folder), FolderLock::LockFile::where_the_folder_takes_no_lock);
    return locks_.size() - 1;
}

// Another copy comes first, for then this one closes; and every other trouble keeps it from saving.
void SaveFolder::find_problem() {
    const auto folder_of = [&](std::size_t index) {
        return index == 0 ? "its save folder" : "the folder that its save's link leads into";
    };
    for (const auto& lock : locks_)
        if (lock.claim() == FolderLock::Claim::held_elsewhere) {
            problem_ = {Trouble::held_elsewhere, "finds another copy saving in", lock.folder().path()};
            return;
        }
    if (leads_nowhere_) {
        problem_ = *leads_nowhere_;
        return;
    }
    // Being unable to write is told before being unable to lock, over all the folders, so a
    // read-only folder is reported as such even where it also takes no lock.
    for (std::size_t index = 0; index < locks_.size(); ++index)
        if (const int error = locks_[index].folder().write_error(); error != 0) {
            problem_ = {Trouble::cannot_write, std::string{"cannot write in "} + folder_of(index),
                        locks_[index].folder().path(), reason_of(error)};
            return;
        }
    for (std::size_t index = 0; index < locks_.size(); ++index)
        if (locks_[index].claim() == FolderLock::Claim::impossible) {
            problem_ = {Trouble::cannot_lock, std::string{"cannot lock "} + folder_of(index),
                        locks_[index].folder().path(), reason_of(locks_[index].error())};
            return;
        }
}

// The places refer to the folders in `locks_` and to the file names in `entries_`, so they must
// not outlive this object.
std::vector<SaveFolder::Place> SaveFolder::places() const {
    std::vector<Place> places;
    places.reserve(entries_.size());
    for (const auto& [file, lock, name] : entries_)
        places.push_back({file, locks_[lock].folder(), name});
    return places;
}

} // namespace murk
