// The real program in a real window. A headless game beside it says what the screen must show.

#include "platform/posix/disk_files.hpp"
#include "platform/posix/folder_lock.hpp"
#include "program/desk.hpp"

#include <filesystem>
#include <thread>

namespace murk {
namespace {

using testing::HasSubstr;

std::string default_settings() {
    std::string text = "[Settings]\n";
    const auto add = [&](std::initializer_list<const char*> keys, const char* value) {
        for (const std::string key : keys)
            text += key + '=' + value + '\n';
    };
    const auto add_numbered = [&](const std::string& stem, int count) {
        for (int number = 1; number <= count; ++number)
            text += stem + std::to_string(number) + "=0\n";
    };
    add({"achxp", "playerskin", "finishtutorial", "firstgame", "firstgun", "firstpause", "highscorez",
         "corneredyes", "highscorez2", "highscorez3"},
        "0");
    add({"soundcontrolz", "musiccontrolz"}, "1");
    add({"zombiebuckz", "zombiecoins"}, "0");
    add({"statdamage", "statspeed", "stathealth", "statmagnet"}, "1");
    add({"deadzombie", "deaditem", "unlockcornered"}, "0");
    add_numbered("ach", 21);
    add({"gethourface", "gethourtwit", "gethourinst", "getgoldface", "getgoldtwit", "getgoldinst",
         "getgoldquob"},
        "0");
    add_numbered("u_skin", 9);
    return text;
}

struct LongProgram : testing::Test {
    /// What the command writes to stderr, if it fails as it should.
    std::string complaint_of(std::vector<std::string> command) {
        const ScratchFolder scratch;
        command.insert(command.begin(), {"sh", "-c", R"(exec "$@" 2>"$0"/errors)", scratch.path()});
        EXPECT_EQ(Process{command}.wait(), 1);
        return DiskFiles{scratch.path()}.read("errors").text;
    }

    Desk desk;
    DiskFiles save_area{desk.save_folder()};
};

TEST_F(LongProgram, AFirstStartShowsTheTitleAndWritesTheDefaultsForThePlayerAlone) {
    Process game{desk.game_command()};
    Play mirror{{}, Room::mainroom};
    desk.wait_to_see(mirror.run(30), "the title");
    EXPECT_EQ(save_area.read(settings_file_name).text, default_settings());
    const auto mode_of = [](const std::string& path) {
        return std::filesystem::status(path).permissions() & std::filesystem::perms::all;
    };
    EXPECT_EQ(FolderLock{desk.save_folder()}.claim(), FolderLock::Claim::held_elsewhere);
    EXPECT_EQ(mode_of(desk.save_folder()), std::filesystem::perms::owner_all);
    EXPECT_EQ(mode_of(desk.save_folder() + '/' + std::string{settings_file_name}),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(game.terminate(), 0);
}

// SDL's own renderer, which is all that a system without a GL driver has, shows what GL does.
TEST_F(LongProgram, UnderTheSoftwareRendererTheTitleLooksAsUnderGL) {
    auto command = desk.game_command();
    command.insert(command.begin() + 1, "SDL_RENDER_DRIVER=software");
    Process game{command};
    Play mirror{{}, Room::mainroom};
    desk.wait_to_see(mirror.run(30), "the title");
    // The rain begins with a flash, and its drops on the ground are drawn as the stains are.
    const int frames = mirror.run_until([&] { return mirror.exists(Kind::lightning_obj); }) + 60;
    std::this_thread::sleep_for(std::chrono::milliseconds{1000 * frames / 60});
    desk.wait_to_see(mirror.run(60), "the title in the rain");
    EXPECT_EQ(game.terminate(), 0);
}

// While a copy of the game runs, its save is locked; another copy says so and leaves the save alone.
TEST_F(LongProgram, ASecondCopySaysSoAndLeavesTheSaveToTheFirst) {
    std::filesystem::create_directory(desk.save_folder());
    const std::string before = "[Services]\nboard_token1=mine\n" + default_settings();
    ASSERT_TRUE(save_area.write(settings_file_name, before));
    const FolderLock first{desk.save_folder()};
    ASSERT_EQ(first.claim(), FolderLock::Claim::held);

    const ScratchFolder scratch;
    auto command = desk.game_command();
    command.insert(command.begin(), {"sh", "-c", R"(exec "$@" 2>"$0"/errors)", scratch.path()});
    Process second{command};
    const auto complaint = [&] { return DiskFiles{scratch.path()}.read("errors").text; };
    desk.wait_until([&] { return !complaint().empty(); }, "the second copy's complaint");
    EXPECT_EQ(complaint(), "murkvandel: already running, so this copy leaves the save alone\n");
    // Its message box stands a third of the way down the screen, with its OK at the bottom.
    desk.wait_until(
        [&] {
            desk.xdotool({"mousemove", "720", "310", "click", "1"});
            return second.has_ended();
        },
        "the message box's OK");
    EXPECT_EQ(second.wait(), 1);
    EXPECT_EQ(save_area.read(settings_file_name).text, before);
}

// No lock can be had where the folder cannot be read and the lock file is another's: such a copy could
// be the second, so it says so and plays without saving.
TEST_F(LongProgram, ACopyThatCannotLockTheSaveSaysSoAndPlaysWithoutSaving) {
    std::filesystem::create_directory(desk.save_folder());
    const std::string before = "[Settings]\nzombiecoins=15\n";
    ASSERT_TRUE(save_area.write(settings_file_name, before));
    ASSERT_TRUE(save_area.write("running.lock", ""));
    const auto folder = desk.save_folder();
    ::chmod((folder + "/running.lock").c_str(), 0);
    const Unprivileged player;
    player.take(folder);
    player.take(folder + '/' + std::string{settings_file_name});
    ::chmod(std::filesystem::path{folder}.parent_path().c_str(), 0711);
    ::chmod(folder.c_str(), 0300);

    const ScratchFolder scratch;
    auto command = player.command(desk.game_command());
    command.insert(command.begin(), {"sh", "-c", R"(exec "$@" 2>"$0"/errors)", scratch.path()});
    Process game{command};
    const auto complaint = [&] { return DiskFiles{scratch.path()}.read("errors").text; };
    desk.wait_until([&] { return !complaint().empty(); }, "the complaint");
    EXPECT_THAT(complaint(), testing::StartsWith("murkvandel: the save cannot be locked, so this copy plays "
                                                 "without saving\n"));
    const auto box_is_up = [] {
        const std::string title = "Murkvandel cannot lock its save";
        return Process{{"sh", "-c", R"(exec xwininfo -name "$0" >/dev/null 2>&1)", title}}.wait() == 0;
    };
    desk.wait_until(box_is_up, "the message box");
    desk.wait_until(
        [&] {
            desk.xdotool({"mousemove", "720", "310", "click", "1"});
            return !box_is_up();
        },
        "the message box's OK");
    Play mirror{{.zombiecoins = 15}, Room::mainroom};
    desk.wait_to_see(mirror.run(30), "the title");

    EXPECT_EQ(game.terminate(), 0);
    ::chmod(folder.c_str(), 0700);
    EXPECT_EQ(save_area.read(settings_file_name).text, before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator{folder}, {}), 2);
}

TEST_F(LongProgram, WithoutADisplayOrItsDataItSaysSoInOneLine) {
    auto blind = desk.game_command();
    blind.insert(blind.begin(), {"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY"});
    EXPECT_THAT(complaint_of(blind), testing::MatchesRegex("murkvandel: [^\n]*no display[^\n]*\n"));

    const ScratchFolder elsewhere;
    std::filesystem::copy_file(MURK_PROGRAM, elsewhere.path() + "/murkvandel");
    EXPECT_THAT(complaint_of(desk.game_command(elsewhere.path() + "/murkvandel")),
                testing::MatchesRegex("murkvandel: [^\n]*data is missing[^\n]*\n"));
}

// The loading screen saves at once: a first start writes the defaults, and a save edited by hand is
// filled in. A kill at any moment leaves the file as it was or as the game meant it to be.
TEST_F(LongProgram, AKillAtAnyMomentOfTheStartLeavesAWholeSave) {
    const std::string edited[]{"[Settings]\nzombiecoins=15\n",
                               "; mine\n[Platform]\ndevice=android\n[Settings]\nach4=1\nplayerskin=3\n"};
    const auto completed = [](const std::string& text) {
        MemoryFiles files;
        files.texts[std::string{settings_file_name}] = text;
        RecordedLog log;
        SaveFile save{files, log};
        save.save(save.load());
        return files.texts[std::string{settings_file_name}];
    };
    const auto path = desk.save_folder() + '/' + std::string{settings_file_name};
    std::filesystem::create_directory(desk.save_folder());

    Random random{9};
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(testing::Message{} << "round " << round);
        const auto form = index_of(round % 3);
        std::vector<std::string> whole{default_settings()};
        if (form < std::size(edited)) {
            ASSERT_TRUE(save_area.write(settings_file_name, edited[form]));
            whole = {edited[form], completed(edited[form])};
        } else {
            std::filesystem::remove(path);
        }

        Process game{desk.game_command()};
        ::usleep(static_cast<useconds_t>(random.whole(800'000)));
        EXPECT_EQ(game.terminate(SIGKILL), -1) << "the game ended before the kill";

        const auto left = save_area.read(settings_file_name);
        if (left.status == FileContent::Status::missing && form == std::size(edited)) continue;
        ASSERT_THAT(left.text, testing::AnyOfArray(whole));
    }
}

TEST_F(LongProgram, PlaysFromTheTitleToTheBoard) {
    const Saved veteran{.finishtutorial = 1, .firstgame = 2, .firstgun = 1};
    RecordedLog log;
    std::filesystem::create_directory(desk.save_folder());
    SaveFile save{save_area, log};
    save.save(veteran);
    Process game{desk.game_command()};

    Play mirror{veteran, Room::mainroom};
    desk.wait_to_see(mirror.run(30), "the title");
    desk.click(mirror, menu_size / 2);
    desk.wait_to_see(mirror.run(30), "the main menu");
    desk.click(mirror, Kind::object108);
    desk.wait_to_see(mirror.run(30), "the mode pick");
    desk.click(mirror, Kind::picklevel1);
    desk.wait_to_see(mirror.run(20), "the arena");

    desk.click(mirror, Kind::pause);
    desk.wait_to_see(mirror.run(10), "the pause");
    EXPECT_EQ(save.load().firstpause, 1);
    desk.click(mirror, Kind::pause_closepause);
    desk.wait_to_see(mirror.run(5), "the arena again");

    desk.xdotool({"mousemove", "720", "0", "mousedown", "1"});
    desk.wait_until([&] { return save.load().deadzombie > 0; }, "a kill");
    desk.xdotool({"mouseup", "1", "keydown", "w"});
    desk.wait_until([&] { return save.load().highscorez > 0; }, "death");
    desk.xdotool({"keyup", "w"});
    mirror.state().health = -100;
    desk.wait_to_see(mirror.run(130), "the death screen");

    // Its buttons come last, and are too small to be made out from afar: so keep clicking.
    desk.click(mirror, Kind::dead_highscore);
    desk.wait_to_see(mirror.run(20), "the name panel", [&] { desk.xdotool({"click", "1"}); });
    desk.xdotool({"type", "Ada"});
    desk.click(mirror, Kind::submitscores);
    desk.wait_to_see(mirror.enter(Room::leaderroom).run(30), "the board");
    EXPECT_THAT(save_area.read("score_boards.ini").text, HasSubstr("Ada"));
    EXPECT_EQ(game.terminate(), 0);
}

} // namespace
} // namespace murk
