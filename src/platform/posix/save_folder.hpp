#pragma once

#include "platform/posix/folder_lock.hpp"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace murk {

/// Where the XDG base directory rules keep the user's data for the application: under XDG_DATA_HOME
/// where that is a full path, or else under HOME's .local/share; nowhere if HOME is not one either.
[[nodiscard]] std::optional<std::string> user_data_folder(
    std::string_view application, const std::function<const char*(const char*)>& variable =
                                      [](const char* name) { return std::getenv(name); });

/// The save folder, and the folder that the links of each of its files lead into, each opened and
/// locked once at the start. Every file is written through what was locked, and never through a name
/// looked up again: wherever a folder is moved, and whatever comes under a name since.
class SaveFolder {
public:
    enum class Trouble : std::uint8_t {
        none,
        no_folder,
        cannot_make,
        held_elsewhere,
        cannot_write,
        cannot_lock,
        leads_nowhere, ///< A link leads into a folder that is not there, as on a drive not yet mounted.
        cannot_read,   ///< A file is there that cannot be read: a fresh start would write over it.
        cannot_save,   ///< In play: a write has failed.
    };

    /// What keeps this copy from saving, in words that follow the program's name.
    struct Problem {
        Trouble trouble = Trouble::none;
        std::string what{};
        std::string where{}; ///< The folder, or the file, that it concerns.
        std::string reason{};

        bool operator==(const Problem&) const = default;
    };

    /// Where a file of the game is written: the folder, and the file's name there.
    struct Place {
        std::string_view file;
        const Folder& folder;
        std::string name;
    };

    /// Makes the folder at `path` if it is not there, and finds where each of the files named is written.
    SaveFolder(const std::optional<std::string>& path, const std::vector<std::string_view>& files);

    [[nodiscard]] const Problem& problem() const { return problem_; }
    /// Of each file named that can be reached, in order.
    [[nodiscard]] std::vector<Place> places() const;
    /// Where the files would be if they were not links; nothing where no folder could be named, made
    /// or opened.
    [[nodiscard]] const Folder* own_folder() const {
        return locks_.empty() || !locks_.front().folder().is_open() ? nullptr : &locks_.front().folder();
    }

private:
    struct Entry {
        std::string file;
        std::size_t lock;
        std::string name;
    };

    void find_place(std::string_view file);
    [[nodiscard]] std::size_t lock_of(Folder folder);
    void find_problem();

    Problem problem_;
    std::optional<Problem> leads_nowhere_;
    std::vector<FolderLock> locks_;
    std::vector<Entry> entries_;
};

} // namespace murk
