#include "platform/posix/disk_files.hpp"
#include "support/test.hpp"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <set>

namespace murk {
namespace {

using Status = FileContent::Status;
using Trouble = SaveFolder::Trouble;

/// A save folder held as the game holds it, with the files named.
struct OnDisk {
    OnDisk(const std::string& folder, const std::vector<std::string_view>& names) : save{folder, names} {}

    SaveFolder save;
    DiskFiles files{save};
};

struct DiskFilesTest : testing::Test {
    ScratchFolder folder;
    OnDisk disk{folder.path(), {"save", "new", "kept"}};
    DiskFiles& files = disk.files;
};

TEST(DiskFiles, WhatIsThereButNoFileIsUnreadableNotMissing) {
    const ScratchFolder folder;
    std::filesystem::create_directory(folder.path() + "/folder");
    ASSERT_EQ(::mkfifo((folder.path() + "/pipe").c_str(), 0600), 0);
    OnDisk shapes{folder.path(), {"nothing", "folder", "pipe"}};
    EXPECT_EQ(shapes.files.read("nothing").status, Status::missing);
    EXPECT_EQ(shapes.files.read("folder").status, Status::unreadable);
    EXPECT_EQ(shapes.files.read("pipe").status, Status::unreadable);
}

// Only the files that the folder was opened for: no other is written, so none escapes its lock.
TEST_F(DiskFilesTest, WritesOnlyTheFilesItWasOpenedFor) {
    EXPECT_FALSE(files.write("other", "text"));
    EXPECT_EQ(files.read("other").status, Status::unreadable);
    EXPECT_TRUE(files.write("save", "text"));
    EXPECT_THAT(names_in(folder.path()), testing::UnorderedElementsAre("save", "running.lock"));
}

TEST_F(DiskFilesTest, AFullDiskKeepsTheOldText) {
    ASSERT_TRUE(files.write("save", "old text"));

    rlimit usual{};
    ::getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{10, usual.rlim_max};
    const auto usual_handler = std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &full);
    const bool written = files.write("save", "a new text that does not fit");
    ::setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usual_handler);

    EXPECT_FALSE(written);
    const auto troubles = files.take_troubles();
    ASSERT_THAT(troubles, testing::SizeIs(1));
    EXPECT_EQ(troubles.front().reason, "File too large");
    EXPECT_EQ(files.read("save").text, "old text");
    EXPECT_THAT(names_in(folder.path()), testing::UnorderedElementsAre("save", "running.lock"));
}

TEST_F(DiskFilesTest, AKillAtAnyMomentLeavesOneWholeText) {
    const std::string texts[]{std::string(900, 'a'), std::string(900, 'b'), std::string(300, 'c'),
                              std::string(9000, 'd'), std::string(9000, 'e')};
    ASSERT_TRUE(files.write("save", texts[0]));
    for (unsigned round = 0; round < 60; ++round) {
        const pid_t writer = ::fork();
        while (writer == 0)
            for (const auto& text : texts)
                if (!files.write("save", text)) ::_exit(1);
        ::usleep(500 + 37 * round);
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);
        ASSERT_THAT(files.read("save").text, testing::AnyOfArray(texts));
    }
}

/// The system's calls, each told as it is made. The process is killed at the call given: from that one
/// on, none is made.
class WatchedCalls final : public DiskCalls {
public:
    struct Watch {
        std::vector<std::string> calls{};
        std::size_t killed_at = SIZE_MAX;
        int error = EIO; ///< What the calls fail with from there on.
    };

    explicit WatchedCalls(Watch& watch) : watch_{watch} {}

    int create(int folder, const std::string& name, mode_t mode) const override {
        return go_on("create " + name) ? DiskCalls::create(folder, name, mode) : -1;
    }
    bool take_owner(int file, uid_t user, gid_t group) const override {
        return go_on("take the old one's owner") && DiskCalls::take_owner(file, user, group);
    }
    bool take_mode(int file, mode_t mode) const override {
        return go_on("take the old one's mode") && DiskCalls::take_mode(file, mode);
    }
    bool write(int file, std::string_view text) const override {
        return go_on("write") && DiskCalls::write(file, text);
    }
    bool sync(int descriptor) const override {
        struct stat status {};
        ::fstat(descriptor, &status);
        return go_on(S_ISDIR(status.st_mode) ? "sync the folder" : "sync the file") &&
               DiskCalls::sync(descriptor);
    }
    bool rename(int folder, const std::string& from, const std::string& to) const override {
        return go_on("rename " + from + " to " + to) && DiskCalls::rename(folder, from, to);
    }
    void remove(int folder, const std::string& name) const override {
        if (go_on("remove " + name)) DiskCalls::remove(folder, name);
    }

private:
    [[nodiscard]] bool go_on(std::string call) const {
        if (watch_.calls.size() < watch_.killed_at) {
            watch_.calls.push_back(std::move(call));
            return true;
        }
        errno = watch_.error;
        return false;
    }

    Watch& watch_;
};

// Whenever the power goes, the save holds the old text or the new: the new is on the disk before it takes
// the save's name, and that name is on the disk before the save is done. A kill at any of those calls
// leaves a whole text, and nothing else that the owner does not clear; a save is done only when all of
// them are.
TEST_F(DiskFilesTest, ATextIsOnTheDiskBeforeItTakesTheNameWhichIsOnTheDiskBeforeTheSaveIsDone) {
    const auto unfinished = "save." + std::to_string(::getpid()) + ".new";
    const std::vector<std::string> calls{
        "create " + unfinished, "take the old one's mode",           "write",
        "sync the file",        "rename " + unfinished + " to save", "sync the folder"};
    const auto renamed = std::size_t{4};
    for (std::size_t killed_at = 0; killed_at <= calls.size(); ++killed_at) {
        SCOPED_TRACE(killed_at < calls.size() ? "killed at " + calls[killed_at] : "not killed");
        ASSERT_TRUE(files.write("save", "the old text"));
        WatchedCalls::Watch watch{.killed_at = killed_at};
        const WatchedCalls watched{watch};
        const bool written = DiskFiles{disk.save, watched}.write("save", "a new text");

        EXPECT_THAT(watch.calls, testing::ElementsAreArray(calls.data(), killed_at));
        EXPECT_EQ(files.read("save").text, killed_at > renamed ? "a new text" : "the old text");
        EXPECT_EQ(written, killed_at == calls.size());
        files.remove_unfinished_files();
        EXPECT_THAT(names_in(folder.path()), testing::UnorderedElementsAre("save", "running.lock"));
    }
}

// Each trouble that a save meets in play is told once, in words that stand alone: what, where, and the
// system's reason.
TEST_F(DiskFilesTest, EachTroubleOfASaveIsToldOnceWithItsFolderAndReason) {
    struct Case {
        const char* what;
        std::size_t
            fails_at; ///< Of create, take the old one's mode, write, sync the file, rename, sync the folder.
        int error;
        std::string text;
        const char* reason;
    };
    const Case cases[]{
        {"a folder made read-only", 0, EROFS, "new", "Read-only file system"},
        {"a full disk", 2, ENOSPC, "new", "No space left on device"},
        {"a disk that fails", 3, EIO, "new", "Input/output error"},
        {"a folder that cannot be synced", 5, EIO, "new", "Input/output error"},
        {"a text too long to be read back", SIZE_MAX, 0, std::string((1 << 20) + 1, ';'), "File too large"},
    };
    for (const auto& [what, fails_at, error, text, reason] : cases) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(files.write("save", "old"));
        WatchedCalls::Watch watch{.killed_at = fails_at, .error = error};
        const WatchedCalls watched{watch};
        DiskFiles failing{disk.save, watched};
        EXPECT_FALSE(failing.write("save", text));
        EXPECT_FALSE(failing.write("save", text));

        const auto troubles = failing.take_troubles();
        ASSERT_THAT(troubles, testing::SizeIs(1));
        const auto& [trouble, said, where, why] = troubles.front();
        EXPECT_EQ(trouble, Trouble::cannot_save);
        EXPECT_EQ(said + ' ' + where + " (" + why + ')',
                  "cannot save save in " + folder.path() + " (" + reason + ')');
        EXPECT_THAT(failing.take_troubles(), testing::IsEmpty());
        if (fails_at < 4) {
            EXPECT_EQ(files.read("save").text, "old");
        }
        files.remove_unfinished_files();
    }
}

// What a read takes stops at 1 MiB, and so does what is written: a save that grew past it would never
// load again.
TEST_F(DiskFilesTest, WritesNothingLongerThanAReadTakes) {
    const std::string longest(1 << 20, ';');
    ASSERT_TRUE(files.write("save", longest));
    EXPECT_EQ(files.read("save").text.size(), longest.size());
    EXPECT_FALSE(files.write("save", longest + ';'));
    EXPECT_EQ(files.read("save").text.size(), longest.size());
}

// A copy run as root over a player's data, as su without - leaves HOME, leaves the player's folders and
// files theirs: the folders that it makes, the files that it makes and the files that it replaces.
TEST(DiskFiles, ACopyRunAsAnotherUserLeavesThePlayersFilesAndFoldersTheirs) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can write as one user over another's files";
    const ScratchFolder home;
    const Unprivileged player;
    player.take(home.path());
    const auto folder = home.path() + "/share/game";
    OnDisk disk{folder, {"kept", "new"}};
    const auto kept = folder + "/kept";
    write_file(kept, "the player's");
    ::chmod(kept.c_str(), 0640);
    player.take(kept);
    ASSERT_TRUE(disk.files.write("kept", "a longer text, which cannot go in place"));
    ASSERT_TRUE(disk.files.write("new", "text"));

    const auto status_of = [](const std::string& path) {
        struct stat status {};
        ::stat(path.c_str(), &status);
        return status;
    };
    const auto owner = status_of(home.path());
    ASSERT_NE(owner.st_uid, 0U);
    const std::pair<std::string, mode_t> made[]{{home.path() + "/share", 0700},
                                                {folder, 0700},
                                                {kept, 0640},
                                                {folder + "/new", 0600},
                                                {folder + "/running.lock", 0600}};
    for (const auto& [path, mode] : made) {
        SCOPED_TRACE(path);
        const auto status = status_of(path);
        EXPECT_EQ(status.st_uid, owner.st_uid);
        EXPECT_EQ(status.st_gid, owner.st_gid);
        EXPECT_EQ(status.st_mode & 07777, mode);
    }
}

// The save may hold the board's tokens: a new file is the player's alone, and a replaced one keeps
// whatever mode the player gave the old.
TEST_F(DiskFilesTest, ANewFileIsPrivateAndAReplacedOneKeepsItsMode) {
    const auto mode_of = [&](const std::string& name) {
        struct stat status {};
        ::stat((folder.path() + '/' + name).c_str(), &status);
        return status.st_mode & 07777;
    };
    ASSERT_TRUE(files.write("new", "text"));
    EXPECT_EQ(mode_of("new"), 0600);

    for (const mode_t mode : {0600, 0640, 0644, 0400}) {
        ASSERT_TRUE(files.write("kept", "text"));
        ::chmod((folder.path() + "/kept").c_str(), mode);
        ASSERT_TRUE(files.write("kept", "a longer text, which cannot go in place"));
        EXPECT_EQ(mode_of("kept"), mode);
        EXPECT_EQ(files.read("kept").text, "a longer text, which cannot go in place");
        ::unlink((folder.path() + "/kept").c_str());
    }
}

// Through a chain of links, the file at its end is replaced, and the links stay where the player put
// them. Nothing else is made where they lead.
TEST(DiskFiles, ASaveThroughAChainOfLinksReachesItsEndAndTheLinksStay) {
    const ScratchFolder own, between, synced;
    write_file(synced.path() + "/moved.ini", "moved");
    std::filesystem::create_symlink(synced.path() + "/moved.ini", between.path() + "/next");
    std::filesystem::create_symlink(
        "../" + std::filesystem::path{between.path()}.filename().string() + "/next", own.path() + "/save");
    OnDisk disk{own.path(), {"save"}};
    ASSERT_EQ(disk.save.problem().trouble, Trouble::none);
    EXPECT_EQ(disk.files.read("save").text, "moved");
    ASSERT_TRUE(disk.files.write("save", "first"));
    ASSERT_TRUE(disk.files.write("save", "fifth"));
    ASSERT_TRUE(disk.files.write("save", "a longer one"));

    EXPECT_TRUE(std::filesystem::is_symlink(own.path() + "/save"));
    EXPECT_TRUE(std::filesystem::is_symlink(between.path() + "/next"));
    EXPECT_EQ(read_file(synced.path() + "/moved.ini"), "a longer one");
    EXPECT_THAT(names_in(synced.path()), testing::ElementsAre("moved.ini"));
    EXPECT_THAT(names_in(between.path()), testing::ElementsAre("next"));
}

// A link into a folder that is not there, as on a drive not yet mounted, is kept, and nothing is saved;
// where the folder is there, the save is made at the link's end.
TEST(DiskFiles, ALinkThatLeadsNowhereIsKeptAndOneIntoAFolderThatIsThereGetsItsFile) {
    const ScratchFolder own, drive;
    const auto link = own.path() + "/save";
    std::filesystem::create_symlink(drive.path() + "/unmounted/save.ini", link);
    {
        OnDisk disk{own.path(), {"save"}};
        EXPECT_EQ(disk.save.problem().trouble, Trouble::leads_nowhere);
        EXPECT_EQ(disk.save.problem().where, drive.path() + "/unmounted");
        EXPECT_EQ(disk.files.read("save").status, Status::unreadable);
        EXPECT_FALSE(disk.files.write("save", "fresh"));
        EXPECT_TRUE(std::filesystem::is_symlink(link));
    }
    std::filesystem::create_directory(drive.path() + "/unmounted");
    OnDisk disk{own.path(), {"save"}};
    EXPECT_EQ(disk.save.problem().trouble, Trouble::none);
    EXPECT_EQ(disk.files.read("save").status, Status::missing);
    ASSERT_TRUE(disk.files.write("save", "fresh"));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(read_file(drive.path() + "/unmounted/save.ini"), "fresh");
}

// Two data folders whose saves are one file through a link: whichever copy comes second finds the first.
TEST(DiskFiles, TwoFoldersWhoseSavesAreOneFileHaveOneWriter) {
    const ScratchFolder one, two;
    write_file(one.path() + "/save", "[Settings]\ndeadzombie=9\n");
    std::filesystem::create_symlink(one.path() + "/save", two.path() + "/save");
    for (const bool linked_first : {false, true}) {
        SCOPED_TRACE(linked_first ? "the linked copy first" : "the linked copy second");
        std::optional<OnDisk> first;
        first.emplace(linked_first ? two.path() : one.path(), std::vector<std::string_view>{"save"});
        ASSERT_EQ(first->save.problem().trouble, Trouble::none);
        const SaveFolder second{linked_first ? one.path() : two.path(), {"save"}};
        EXPECT_EQ(second.problem().trouble, Trouble::held_elsewhere);
        EXPECT_EQ(second.problem().where, one.path());
    }
}

// The folder moved aside and copied back while the game runs: the copy writes on into the folder that it
// locked, and a second copy may take the new one, for they no longer share a file.
TEST(DiskFiles, WritesIntoTheFolderThatWasLockedWhereverItIsMoved) {
    const ScratchFolder home;
    const auto folder = home.path() + "/murkvandel";
    OnDisk disk{folder, {"save"}};
    ASSERT_TRUE(disk.files.write("save", "old"));
    std::filesystem::rename(folder, folder + ".bak");
    std::filesystem::copy(folder + ".bak", folder);

    ASSERT_TRUE(disk.files.write("save", "a longer text than the old"));
    ASSERT_TRUE(disk.files.write("save", "the same length as the old"));
    EXPECT_EQ(read_file(folder + ".bak/save"), "the same length as the old");
    EXPECT_EQ(read_file(folder + "/save"), "old");
    EXPECT_EQ(SaveFolder(folder + ".bak", {"save"}).problem().trouble, Trouble::held_elsewhere);
    EXPECT_EQ(SaveFolder(folder, {"save"}).problem().trouble, Trouble::none);
}

// A link planted under the name of the unfinished text, after the start, would take the save out of the
// folder; a link planted under the save's own name leads where nothing was locked.
TEST_F(DiskFilesTest, ASaveLeavesAloneWhatIsPlantedUnderItsNameOrThatOfItsUnfinishedText) {
    const ScratchFolder elsewhere;
    const auto diary = elsewhere.path() + "/diary";
    write_file(diary, "theirs");
    ::chmod(diary.c_str(), 0644);
    ASSERT_TRUE(files.write("save", "old"));
    const auto planted = folder.path() + "/save." + std::to_string(::getpid()) + ".new";
    std::filesystem::create_symlink(diary, planted);

    ASSERT_TRUE(files.write("save", "a longer text than the old"));
    EXPECT_EQ(read_file(diary), "theirs");
    EXPECT_EQ(std::filesystem::status(diary).permissions(), std::filesystem::perms{0644});
    EXPECT_FALSE(std::filesystem::is_symlink(folder.path() + "/save"));
    EXPECT_EQ(files.read("save").text, "a longer text than the old");
    EXPECT_TRUE(std::filesystem::is_symlink(planted));

    std::filesystem::remove(folder.path() + "/save");
    std::filesystem::create_symlink(diary, folder.path() + "/save");
    EXPECT_EQ(files.read("save").status, Status::unreadable);
    EXPECT_TRUE(files.write("save", "mine"));
    EXPECT_EQ(read_file(diary), "theirs");
}

// A killed writer leaves its unfinished text beside the file, or beside the file that its link leads to.
TEST(DiskFiles, TheOwnerClearsWhatKilledWritersOfItsOwnFilesLeftUnfinishedAndNothingElse) {
    const ScratchFolder folder, synced;
    for (const char* name :
         {"game_settings.ini.4242.new", "score_boards.ini.7.new", "game_settings.ini.new",
          "game_settings.ini.x.new", "game_settings.ini.1.2.new", "xgame_settings.ini.5.new",
          "notes.2024.new", "photo.1.new", "backup.ini.99.new", ".1.new"})
        write_file(folder.path() + '/' + name, "text");
    std::filesystem::create_directory(folder.path() + "/score_boards.ini.8.new");
    for (const char* name : {"boards.ini", "boards.ini.31.new", "boards.ini.new", "notes.1.new", "diary"})
        write_file(synced.path() + '/' + name, "text");
    std::filesystem::create_symlink(synced.path() + "/boards.ini", folder.path() + "/score_boards.ini");
    std::filesystem::create_symlink(synced.path() + "/diary", folder.path() + "/game_settings.ini.9.new");

    const OnDisk disk{folder.path(), {"game_settings.ini", "score_boards.ini"}};
    disk.files.remove_unfinished_files();
    EXPECT_THAT(names_in(folder.path()),
                testing::UnorderedElementsAre("game_settings.ini.new", "game_settings.ini.x.new",
                                              "game_settings.ini.1.2.new", "xgame_settings.ini.5.new",
                                              "notes.2024.new", "photo.1.new", "backup.ini.99.new", ".1.new",
                                              "score_boards.ini.8.new", "score_boards.ini",
                                              "game_settings.ini.9.new", "running.lock"));
    EXPECT_THAT(names_in(synced.path()),
                testing::UnorderedElementsAre("boards.ini", "boards.ini.new", "notes.1.new", "diary"));
    EXPECT_EQ(read_file(synced.path() + "/diary"), "text");
}

} // namespace
} // namespace murk
