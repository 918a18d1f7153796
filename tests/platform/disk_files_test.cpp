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

struct DiskFilesTest : testing::Test {
    ScratchFolder folder;
    DiskFiles files{folder.path()};
};

TEST_F(DiskFilesTest, WhatIsThereButNoFileIsUnreadableNotMissing) {
    std::filesystem::create_directory(folder.path() + "/folder");
    ASSERT_EQ(::mkfifo((folder.path() + "/pipe").c_str(), 0600), 0);
    EXPECT_EQ(files.read("nothing").status, Status::missing);
    EXPECT_EQ(files.read("folder").status, Status::unreadable);
    EXPECT_EQ(files.read("pipe").status, Status::unreadable);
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
    EXPECT_EQ(files.read("save").text, "old text");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator{folder.path()}, {}), 1);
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

TEST_F(DiskFilesTest, ASaveThroughALinkReachesItsTargetAndADanglingLinkGetsAFreshFile) {
    const ScratchFolder synced;
    DiskFiles elsewhere{synced.path()};
    ASSERT_TRUE(elsewhere.write("save", "moved"));
    const auto link = folder.path() + "/save";
    std::filesystem::create_symlink(synced.path() + "/save", link);
    EXPECT_EQ(files.read("save").text, "moved");
    ASSERT_TRUE(files.write("save", "first"));
    ASSERT_TRUE(files.write("save", "fifth"));
    ASSERT_TRUE(files.write("save", "a longer one"));

    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(elsewhere.read("save").text, "a longer one");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator{synced.path()}, {}), 1);

    std::filesystem::remove(synced.path() + "/save");
    std::filesystem::remove(synced.path());
    ASSERT_TRUE(files.write("save", "fresh"));
    EXPECT_FALSE(std::filesystem::is_symlink(link));
    EXPECT_EQ(files.read("save").text, "fresh");
}

// A link planted under the name of the unfinished text, after the start, would take the save out of the
// folder.
TEST_F(DiskFilesTest, ASaveLeavesAloneWhatIsPlantedUnderTheNameOfItsUnfinishedText) {
    const ScratchFolder elsewhere;
    DiskFiles theirs{elsewhere.path()};
    ASSERT_TRUE(theirs.write("diary", "theirs"));
    ::chmod((elsewhere.path() + "/diary").c_str(), 0644);
    ASSERT_TRUE(files.write("save", "old"));
    const auto planted = folder.path() + "/save." + std::to_string(::getpid()) + ".new";
    std::filesystem::create_symlink(elsewhere.path() + "/diary", planted);

    ASSERT_TRUE(files.write("save", "a longer text than the old"));
    EXPECT_EQ(theirs.read("diary").text, "theirs");
    EXPECT_EQ(std::filesystem::status(elsewhere.path() + "/diary").permissions(),
              std::filesystem::perms{0644});
    EXPECT_FALSE(std::filesystem::is_symlink(folder.path() + "/save"));
    EXPECT_EQ(files.read("save").text, "a longer text than the old");
    EXPECT_TRUE(std::filesystem::is_symlink(planted));
}

// A killed writer leaves its unfinished text beside the file, or beside the file that its link leads to.
TEST_F(DiskFilesTest, TheOwnerClearsWhatKilledWritersOfItsOwnFilesLeftUnfinishedAndNothingElse) {
    const ScratchFolder synced;
    DiskFiles elsewhere{synced.path()};
    const auto names_left = [](const std::string& path) {
        std::set<std::string> left;
        for (const auto& entry : std::filesystem::directory_iterator{path})
            left.insert(entry.path().filename().string());
        return left;
    };
    for (const char* name :
         {"game_settings.ini.4242.new", "score_boards.ini.7.new", "game_settings.ini.new",
          "game_settings.ini.x.new", "game_settings.ini.1.2.new", "xgame_settings.ini.5.new",
          "notes.2024.new", "photo.1.new", "backup.ini.99.new", ".1.new"})
        ASSERT_TRUE(files.write(name, "text"));
    std::filesystem::create_directory(folder.path() + "/score_boards.ini.8.new");
    for (const char* name : {"boards.ini", "boards.ini.31.new", "boards.ini.new", "notes.1.new", "diary"})
        ASSERT_TRUE(elsewhere.write(name, "text"));
    std::filesystem::create_symlink(synced.path() + "/boards.ini", folder.path() + "/score_boards.ini");
    std::filesystem::create_symlink(synced.path() + "/diary", folder.path() + "/game_settings.ini.9.new");

    files.remove_unfinished_files({"game_settings.ini", "score_boards.ini"});
    EXPECT_THAT(names_left(folder.path()),
                testing::UnorderedElementsAre(
                    "game_settings.ini.new", "game_settings.ini.x.new", "game_settings.ini.1.2.new",
                    "xgame_settings.ini.5.new", "notes.2024.new", "photo.1.new", "backup.ini.99.new",
                    ".1.new", "score_boards.ini.8.new", "score_boards.ini", "game_settings.ini.9.new"));
    EXPECT_THAT(names_left(synced.path()),
                testing::UnorderedElementsAre("boards.ini", "boards.ini.new", "notes.1.new", "diary"));
    EXPECT_EQ(elsewhere.read("diary").text, "text");
}

} // namespace
} // namespace murk
