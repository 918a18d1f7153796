/*
 * Checks where the save folder is looked for and what is reported when saving cannot work. The
 * path rules run against a map in place of the real environment. Each kind of trouble is set up on
 * a real disk by a forked child without privileges, which opens the folder, reads the files and
 * sends its findings through a pipe as text. The parent compares that text with the case's words
 * and then opens the folders again for clearing away.
 */
#include "platform/posix/disk_files.hpp"
#include "support/test.hpp"

#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>
#include <functional>
#include <map>

namespace murk {
namespace {

using Trouble = SaveFolder::Trouble;

// An empty or relative value counts as none, as the XDG base directory rules say.
TEST(SaveFolder, ComesFromTheEnvironmentAsTheBaseDirectoryRulesSay) {
    struct Case {
        std::map<std::string, std::string> variables;
        std::optional<std::string> folder;
    };
    // A full XDG_DATA_HOME wins over HOME, and slashes at the end are dropped: "/srv/data//" gives
    // "/srv/data/game", while "/" gives "/game". With neither usable there is no folder at all,
    // rather than one relative to the working directory.
    const Case cases[]{
        {{{"HOME", "/home/ada"}}, "/home/ada/.local/share/game"},
        {{{"HOME", "/home/ada"}, {"XDG_DATA_HOME", ""}}, "/home/ada/.local/share/game"},
        {{{"HOME", "/home/ada"}, {"XDG_DATA_HOME", "data"}}, "/home/ada/.local/share/game"},
        {{{"HOME", "/home/ada"}, {"XDG_DATA_HOME", "./data"}}, "/home/ada/.local/share/game"},
        {{{"HOME", "/home/ada"}, {"XDG_DATA_HOME", "/srv/data"}}, "/srv/data/game"},
        {{{"HOME", "/home/ada/"}, {"XDG_DATA_HOME", "/srv/data//"}}, "/srv/data/game"},
        {{{"HOME", "/home/ada//"}}, "/home/ada/.local/share/game"},
        {{{"HOME", "/"}}, "/.local/share/game"},
        {{{"XDG_DATA_HOME", "/"}}, "/game"},
        {{{"XDG_DATA_HOME", "/srv/data"}}, "/srv/data/game"},
        {{}, std::nullopt},
        {{{"HOME", ""}}, std::nullopt},
        {{{"HOME", ""}, {"XDG_DATA_HOME", ""}}, std::nullopt},
        {{{"HOME", "ada"}, {"XDG_DATA_HOME", "data"}}, std::nullopt},
    };
    for (const auto& [variables, folder] : cases) {
        std::string shown;
        for (const auto& [name, value] : variables)
            shown += name + "='" + value + "' ";
        SCOPED_TRACE(shown);
        EXPECT_EQ(user_data_folder("game",
                                   [&](const char* name) {
                                       // Answers as getenv does: null for a variable that is not
                                       // set, but an empty string for one set to nothing. The two
                                       // must stay apart, since the cases cover both. The pointers
                                       // lead into the case's own map, which outlives the call.
                                       const auto found = variables.find(name);
                                       return found == variables.end() ? nullptr : found->second.c_str();
                                   }),
                  folder);
    }
}

// Each cause in its own words, with the folder and the system's reason: what the player reads in the box.
// Where no folder could be made, none is given as the files' own.
TEST(SaveFolder, SaysWhatKeepsItFromSaving) {
    struct Case {
        const char* what;
        std::function<void(const std::string& home)> make; ///< Of the folder `home`/game, as its owner.
        Trouble trouble;
        std::string words; ///< With `home` in place of HOME.
    };
    // The mode bits do the work here: 0500 lets the owner list and enter a folder but not write,
    // and 0 shuts a file even to its owner.
    const Case cases[]{
        {"a new folder", [](const std::string&) {}, Trouble::none, ""},
        {"a folder that cannot be made", [](const std::string& home) { ::chmod(home.c_str(), 0500); },
         Trouble::cannot_make, "cannot make its save folder HOME/game (Permission denied)"},
        {"a file in place of the folder", [](const std::string& home) { write_file(home + "/game", ""); },
         Trouble::cannot_make, "cannot make its save folder HOME/game (Not a directory)"},
        {"a folder that cannot be written",
         [](const std::string& home) { ::mkdir((home + "/game").c_str(), 0500); }, Trouble::cannot_write,
         "cannot write in its save folder HOME/game (Permission denied)"},
        {"a folder that cannot be read, with a lock file that is shut",
         [](const std::string& home) {
             ::mkdir((home + "/game").c_str(), 0700);
             // The folder ends with mode 0300, so files can be made and reached in it but it
             // cannot be opened for reading. With the lock file shut as well, neither can be
             // opened to take a lock.
             write_file(home + "/game/running.lock", "");
             ::chmod((home + "/game/running.lock").c_str(), 0);
             ::chmod((home + "/game").c_str(), 0300);
         },
         Trouble::cannot_lock, "cannot lock its save folder HOME/game (Permission denied)"},
        {"a link into a folder that is not there",
         [](const std::string& home) {
             ::mkdir((home + "/game").c_str(), 0700);
             // The link is made but the folder "drive" is not, so the trouble is told of
             // HOME/drive, where the save would land, and not of HOME/game.
             std::filesystem::create_symlink(home + "/drive/save.ini", home + "/game/save");
         },
         Trouble::leads_nowhere,
         "cannot reach the folder that its save's link leads into HOME/drive (No such file or directory)"},
        {"a link into a folder that cannot be written",
         [](const std::string& home) {
             ::mkdir((home + "/game").c_str(), 0700);
             ::mkdir((home + "/drive").c_str(), 0500);
             std::filesystem::create_symlink("../drive/save.ini", home + "/game/save");
         },
         Trouble::cannot_write,
         "cannot write in the folder that its save's link leads into HOME/drive (Permission denied)"},
        // As a run under su leaves it: a fresh start would write over it.
        {"a save that the player may not read",
         [](const std::string& home) {
             ::mkdir((home + "/game").c_str(), 0700);
             write_file(home + "/game/save", "[Settings]\nzombiecoins=777\n");
             ::chmod((home + "/game/save").c_str(), 0);
         },
         Trouble::cannot_read, "cannot read its save save in HOME/game (Permission denied)"},
        {"a save too long to be read",
         [](const std::string& home) {
             ::mkdir((home + "/game").c_str(), 0700);
             // One byte more than 1 MiB, 1,048,577 in all, which must be refused as a whole and
             // not read in part.
             write_file(home + "/game/save", std::string((1 << 20) + 1, ';'));
         },
         Trouble::cannot_read, "cannot read its save save in HOME/game (File too large)"},
    };
    // File modes do not hold root back, so under root the cases would find no trouble unless the
    // child gave up its rights.
    const Unprivileged player;
    for (const auto& [what, make, trouble, words] : cases) {
        SCOPED_TRACE(what);
        const ScratchFolder scratch;
        // Mode 0711 lets another user pass through the scratch folder to reach home without
        // listing it; home itself is for its owner alone.
        const auto home = scratch.path() + "/home";
        ::chmod(scratch.path().c_str(), 0711);
        ::mkdir(home.c_str(), 0700);
        player.take(home);
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        // The child takes on the player's rights for itself alone, so the parent keeps its own for
        // the clearing up and the next case.
        const pid_t copy = ::fork();
        if (copy == 0) {
            // The child leaves by _exit on each path, so it runs no destructors or exit handlers
            // of the test program. A normal return would have it go on with the tests as a second
            // copy.
            if (!player.become()) ::_exit(1);
            make(home);
            const SaveFolder save{home + "/game", {"save"}};
            const DiskFiles disk{save};
            const auto problem = disk.problem_at_start(disk.read_all());
            // First line the trouble's number, then the words, then "folder (reason)" if a folder
            // is named. A third part follows only when the save folder's own handle is missing or
            // closed.
            std::string said = std::to_string(static_cast<int>(problem.trouble)) + '\n' + problem.what;
            if (!problem.where.empty()) said += ' ' + problem.where + " (" + problem.reason + ')';
            // An open folder adds nothing to the text. As the parent expects an extra line for
            // cannot_make alone, every other case also demands that the folder is open, even where
            // it cannot be written or locked.
            const Folder* own = save.own_folder();
            said += own == nullptr   ? "\nno folder of its own"
                    : own->is_open() ? ""
                                     : "\na closed folder of its own";
            // The text is far smaller than a pipe holds, so one write takes it all without waiting
            // for the parent. Anything less counts as a failure of the child.
            const bool told = ::write(pipe[1], said.data(), said.size()) == std::ssize(said);
            ::_exit(told ? 0 : 1);
        }
        ::close(pipe[1]);
        // read() gives 0 only when no write end is left open, so the parent has closed its own
        // before this loop. The child's goes when it exits.
        std::string said;
        char buffer[512];
        for (ssize_t length; (length = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
            said.append(buffer, static_cast<std::size_t>(length));
        ::close(pipe[0]);
        // Waited for after the pipe is drained, so the child can never be stuck on a full pipe
        // while the parent waits. The status is 0 only for a plain exit with 0; a crash shows as
        // another value.
        int status = 0;
        ::waitpid(copy, &status, 0);
        EXPECT_EQ(status, 0);
        auto expected = words;
        if (const auto at = expected.find("HOME"); at != std::string::npos) expected.replace(at, 4, home);
        if (const auto at = expected.find("HOME"); at != std::string::npos) expected.replace(at, 4, home);
        if (trouble == Trouble::cannot_make) expected += "\nno folder of its own";
        EXPECT_EQ(said, std::to_string(static_cast<int>(trouble)) + '\n' + expected);
        // A folder without write, read or search rights could not be emptied, so the owner gets
        // them all back.
        std::filesystem::permissions(home, std::filesystem::perms::owner_all);
        // Where the folder could not be made there is nothing to change, and the error code keeps
        // that from throwing.
        std::error_code ignored;
        std::filesystem::permissions(home + "/game", std::filesystem::perms::owner_all, ignored);
    }
}

TEST(SaveFolder, WithoutAFolderItSaysWhy) {
    // The lack of a folder is known from construction on: the problem can be asked for at once,
    // and there are no places and no folder to hold.
    const SaveFolder none{std::nullopt, {"save"}};
    EXPECT_EQ(none.problem().trouble, Trouble::no_folder);
    EXPECT_EQ(none.problem().reason, "neither XDG_DATA_HOME nor HOME is a full path");
    EXPECT_TRUE(none.places().empty());
    EXPECT_EQ(none.own_folder(), nullptr);
}

} // namespace
} // namespace murk
