/*
 * Covers the save file from its text up: exact round trips, few writes, tolerance of damaged or
 * hand-edited text, and failures of the disk. Most cases run a SaveFile over files in memory,
 * whose text, write count and failures the test controls. The last one uses a real folder, with
 * two processes writing while the test reads.
 */
#include "platform/posix/disk_files.hpp"
#include "support/test.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace murk {
namespace {

using testing::HasSubstr;
using testing::Not;

// `file` works on `files`, so `files` must be declared first. A second SaveFile over the same
// `files` sees only what was really written.
struct SaveFileTest : testing::Test {
    MemoryFiles files;
    SaveFile file{files};

    std::string& text() { return files.texts[std::string{settings_file_name}]; }
};

TEST_F(SaveFileTest, EveryValueReadsBackExactly) {
    // Values that a short decimal form would spoil: three subtractions of 0.12 leave a rounding
    // error, and 1e300 needs an exponent.
    Saved values{
        .zombiebucks = 7, .stathealth = 1 - 0.12 - 0.12 - 0.12, .deadzombie = 1e300, .getgoldquob = 1};
    values.ach[21] = values.u_skin[9] = 1;
    file.save(values);

    EXPECT_TRUE((SaveFile{files}.load() == values));
    // The key in the file is spelt differently from the member, and existing files depend on that
    // spelling.
    EXPECT_THAT(text(), HasSubstr("\nzombiebuckz=7\n"));
}

TEST_F(SaveFileTest, AnUnchangedRecordIsNotWrittenAgain) {
    file.save({.zombiecoins = 5});
    file.save(file.load());
    EXPECT_EQ(files.writes, 1);
}

TEST_F(SaveFileTest, AFrameWritesOnlyTheLastOfItsSavesAndLoadsThemMeanwhile) {
    file.save({.zombiecoins = 1});
    // From here until release() saves are only remembered: load() answers with the latest, while
    // the text keeps the old one.
    file.hold();
    for (int kill = 1; kill <= 375; ++kill)
        file.save({.zombiecoins = 1, .deadzombie = 1.0 * kill});
    EXPECT_EQ(file.load().deadzombie, 375);
    EXPECT_THAT(text(), HasSubstr("\ndeadzombie=0\n"));
    file.release();
    // One write came before the hold and one at the release, for all 375 saves.
    EXPECT_EQ(files.writes, 2);
    EXPECT_THAT(text(), HasSubstr("\ndeadzombie=375\n"));

    // A reset is written at once, and takes back what the frame had saved before it.
    file.hold();
    // This 9 is pending when erase() runs, and the release must not bring it back.
    file.save({.zombiecoins = 9});
    file.erase();
    EXPECT_THAT(text(), HasSubstr("\nzombiecoins=0\n"));
    file.release();
    EXPECT_TRUE((SaveFile{files}.load() == Saved{}));
}

TEST_F(SaveFileTest, WhatIsNoFiniteNumberLoadsAsItsDefault) {
    for (const char* bad : {"", "nan", "inf", "1e999", "2,5", "12abc", "\"", "\xff\xfe"}) {
        // The good value stands among stray spaces, quotes, carriage returns and an unfinished
        // section header, so a bad neighbour must cost only itself.
        text() = "[Settings]\r\nstatspeed=" + std::string{bad} + "\r\n zombiecoins = \"42.000000\" \r\n[";
        EXPECT_TRUE((file.load() == Saved{.zombiecoins = 42})) << bad;
    }
}

TEST_F(SaveFileTest, OtherLinesSurviveASaveAndOtherSectionsAReset) {
    // The text ends without a line break, and the save adds one.
    text() = "; mine\n[Settings]\nzombiecoins=3\n# note\nmystery=1\n\n[Services]\nboard_host=example.com";
    file.save({.zombiecoins = 4});
    // Known keys are replaced where they stand; missing ones follow the last line of their
    // section, ahead of the blank line before the next.
    EXPECT_THAT(text(),
                testing::StartsWith("; mine\n[Settings]\nzombiecoins=4\n# note\nmystery=1\nachxp=0\n"));
    EXPECT_THAT(text(), testing::EndsWith("u_skin9=0\n\n[Services]\nboard_host=example.com\n"));

    // A reset is harsher than a save: unknown keys in the game's own section go, other sections
    // stay.
    file.erase();
    EXPECT_TRUE(file.load() == Saved{});
    EXPECT_THAT(text(), testing::AllOf(HasSubstr("board_host=example.com"), HasSubstr("zombiecoins=0"),
                                       Not(HasSubstr("mystery"))));
}

TEST_F(SaveFileTest, TheDeviceThatWasSetByHandOutlastsAReset) {
    // A name that is not known counts as windows.
    const std::pair<std::string, Device> devices[]{
        {"ios", Device::ios}, {"android", Device::android}, {"toaster", Device::windows}};
    for (const auto& [name, device] : devices) {
        text() = "[Settings]\nzombiecoins=3\n[Platform]\ndevice = " + name;
        file.erase();
        EXPECT_EQ(Settings{files}.device(), device);
    }
}

TEST_F(SaveFileTest, ByteOrderMarksDoNotHideTheFirstSection) {
    // Two marks in a row, and both have to be skipped before the bracket is seen.
    text() = "\xEF\xBB\xBF\xEF\xBB\xBF[Settings]\nzombiecoins=3\n";
    EXPECT_EQ(file.load().zombiecoins, 3);
}

TEST_F(SaveFileTest, PlayGoesOnInMemoryWhileSavesFail) {
    file.save({.zombiecoins = 1});
    const auto before = text();

    files.writes_fail = true;
    file.save({.zombiecoins = 2});
    file.save({.zombiecoins = 3});
    EXPECT_EQ(text(), before);
    EXPECT_EQ(file.load().zombiecoins, 3);

    files.writes_fail = false;
    // The record equals the one in memory but not the one in the file, so it must not be skipped
    // as unchanged.
    file.save(file.load());
    EXPECT_THAT(text(), HasSubstr("zombiecoins=3"));
}

TEST_F(SaveFileTest, AFileThatCouldNotBeReadIsNeverOverwritten) {
    text() = "[Settings]\nzombiecoins=900\n";
    files.reads_fail = true;
    // An unreadable file plays from the defaults, but its 900 coins are still on disk and must
    // survive.
    EXPECT_EQ(file.load().zombiecoins, 0);
    file.save({.zombiecoins = 2});
    EXPECT_EQ(file.load().zombiecoins, 2);

    files.reads_fail = false;
    file.save({.zombiecoins = 3});
    // Even with reads working again, the save made from defaults is dropped and the file's own
    // record returns.
    EXPECT_EQ(files.writes, 0);
    EXPECT_EQ(file.load().zombiecoins, 900);
}

// Only one copy of the game saves at a time, but nothing that two writers do may cut a file short: each
// saves through its own unfinished file, and reads only as much as the file it opened holds.
TEST(SaveFileOnDisk, TwoWritersAtOnceNeverLoseALine) {
    const ScratchFolder folder;
    const SaveFolder save_folder{folder.path(), {settings_file_name}};
    DiskFiles disk{save_folder};
    const std::string by_hand = "[Platform]\ndevice=android\n[Services]\nboard_host=boards.example:8080\n";
    ASSERT_TRUE(disk.write(settings_file_name, by_hand));
    // Adds the game's section, so that the keys looked for below are there before a writer starts.
    SaveFile{disk}.save({});

    // Runs in a forked copy and ends with _exit, so that it neither returns into the test nor runs
    // the destructor of `folder`, which would delete it under the others.
    const auto writer = [&](double first) {
        // The folder is locked for the test, as it is for a copy of the game, but this writes all the same.
        const SaveFolder held_elsewhere{folder.path(), {settings_file_name}};
        DiskFiles own{held_elsewhere};
        SaveFile save{own};
        // With `first` at 1 the values go 1, 1112.5, 2224 and on to 6670, then start over.
        for (int round = 0; round < 3000; ++round) {
            Saved values = save.load();
            // Numbers of other lengths, so that the file grows and shrinks.
            values.deadzombie = first + round % 7 * 1111.5;
            save.save(values);
        }
        ::_exit(0);
    };
    const pid_t first = ::fork();
    if (first == 0) writer(1);
    const pid_t second = ::fork();
    if (second == 0) writer(2);

    int checks = 0;
    // waitpid gives 0 while the second writer runs, so the file is read over and over in the midst
    // of the writing; the first is reaped afterwards.
    for (int status = 0; ::waitpid(second, &status, WNOHANG) == 0; ++checks) {
        const auto file = disk.read(settings_file_name);
        ASSERT_EQ(file.status, FileContent::Status::read);
        const Ini seen{file.text};
        ASSERT_EQ(seen.find("Platform", "device"), "android") << file.text;
        ASSERT_EQ(seen.find("Services", "board_host"), "boards.example:8080") << file.text;
        for (const char* key : {"achxp", "deadzombie", "u_skin9"})
            ASSERT_TRUE(seen.find("Settings", key).has_value()) << key << " is gone from\n" << file.text;
    }
    ::waitpid(first, nullptr, 0);
    // Too few reads would mean that the writing was hardly watched at all.
    EXPECT_GT(checks, 100);
    for (const auto& entry : std::filesystem::directory_iterator{folder.path()})
        EXPECT_FALSE(entry.path().string().ends_with(".new")) << entry.path() << " is left unfinished";
}

} // namespace
} // namespace murk
