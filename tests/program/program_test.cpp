// The real program in a real window. A headless game beside it says what the screen must show.

#include "platform/posix/folder_lock.hpp"
#include "platform/standin/dialog_box.hpp"
#include "program/desk.hpp"
#include "shell/save_file.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <thread>

namespace murk {
namespace {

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

/// The picture of the game with a notice drawn over it, as the window shows one.
DrawList with_notice(const World& game, const std::string& message) {
    DrawList notice = DialogBox{DialogBox::Form::message, message}.picture(Font::font_boards);
    notice.commands.insert(notice.commands.begin(), DrawScreenshot{game.take_screenshot(), notice.view});
    return notice;
}

/// A copy of the program whose stderr is kept.
struct Copy {
    explicit Copy(std::vector<std::string> command)
        : process{[&] {
              command.insert(command.begin(), {"sh", "-c", R"(exec "$@" 2>"$0"/errors)", scratch.path()});
              return Process{command};
          }()} {}

    [[nodiscard]] std::string complaint() const { return read_file(scratch.path() + "/errors"); }

    ScratchFolder scratch;
    Process process;
};

/// The frames that a copy has run, as the picture log counts them. It writes through a pipe, which no
/// limit on the size of the copy's files cuts short.
struct FrameCount {
    /// To go before the program's name in its `env` command. The loader would split a path with a space
    /// in it, so the library is named and its folder searched.
    [[nodiscard]] std::vector<std::string> settings() const {
        const std::filesystem::path library = MURK_PICTURE_LOG;
        return {"LD_LIBRARY_PATH=" + library.parent_path().string(),
                "LD_PRELOAD=" + library.filename().string(), "MURK_FRAME_LOG=" + scratch.path() + "/pipe"};
    }

    [[nodiscard]] int frames() const {
        std::istringstream lines{read_file(scratch.path() + "/log")};
        int frames = 0;
        // Each whole line ends with the frames run since the one before.
        for (std::string line; std::getline(lines, line) && !lines.eof();)
            frames += std::stoi(line.substr(line.rfind(' ') + 1));
        return frames;
    }

    ScratchFolder scratch;
    Process reader{[&] {
        ::mkfifo((scratch.path() + "/pipe").c_str(), 0600);
        return Process{
            {"sh", "-c", R"(exec cat "$0" >"$1")", scratch.path() + "/pipe", scratch.path() + "/log"}};
    }()};
};

struct LongProgram : testing::Test {
    /// What the command writes to stderr, if it fails as it should.
    std::string complaint_of(std::vector<std::string> command) {
        Copy copy{std::move(command)};
        EXPECT_EQ(copy.process.wait(), 1);
        return copy.complaint();
    }

    /// Of the message box of that title, which stands where no window manager has moved it.
    void click_ok(const std::string& title) {
        const ScratchFolder scratch;
        const auto info = scratch.path() + "/box";
        const auto look = [&] {
            return Process{{"sh", "-c", R"(exec xwininfo -name "$0" >"$1" 2>/dev/null)", title, info}}
                       .wait() == 0;
        };
        desk.wait_until(look, "the message box");
        desk.wait_until(
            [&] {
                if (!look()) return true;
                const std::string text = read_file(info);
                const auto field = [&](const std::string& name) {
                    return std::stoi(text.substr(text.find(name) + name.size()));
                };
                // Its OK stands in the middle, near the bottom.
                const int x = field("Absolute upper-left X:") + field("Width:") / 2;
                const int y = field("Absolute upper-left Y:") + field("Height:") - 26;
                desk.xdotool({"mousemove", to_text(x), to_text(y), "click", "1"});
                return false;
            },
            "the message box's OK");
    }

    Desk desk;
    FolderFiles save_area{desk.save_folder()};
};

TEST_F(LongProgram, AFirstStartShowsTheTitleAndWritesTheDefaultsForThePlayerAlone) {
    Process game{desk.game_command()};
    Play mirror{{}, Room::mainroom};
    desk.wait_to_see(mirror.run(30), "the title");
    EXPECT_EQ(save_area.read(settings_file_name).text, default_settings());
    const auto mode_of = [](const std::string& path) {
        return std::filesystem::status(path).permissions() & std::filesystem::perms::all;
    };
    EXPECT_EQ(FolderLock{Folder{desk.save_folder()}}.claim(), FolderLock::Claim::held_elsewhere);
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
    const FolderLock first{Folder{desk.save_folder()}};
    ASSERT_EQ(first.claim(), FolderLock::Claim::held);

    Copy second{desk.game_command()};
    desk.wait_until([&] { return !second.complaint().empty(); }, "the second copy's complaint");
    EXPECT_EQ(second.complaint(), "murkvandel: another copy is saving in " + desk.save_folder() +
                                      ", so this one leaves the save alone\n");
    click_ok("Murkvandel is already running");
    EXPECT_EQ(second.process.wait(), 1);
    EXPECT_EQ(save_area.read(settings_file_name).text, before);
}

// Two data folders whose saves are one file through a link: the copy on the second finds the first.
TEST_F(LongProgram, ACopyWhoseSaveLeadsIntoTheFolderOfAnotherSaysSoAndCloses) {
    std::filesystem::create_directory(desk.save_folder());
    const std::string before = "[Settings]\ndeadzombie=9\nhighscorez=1000\n";
    ASSERT_TRUE(save_area.write(settings_file_name, before));
    const ScratchFolder two;
    std::filesystem::create_directory(two.path() + "/murkvandel");
    const auto link = two.path() + "/murkvandel/" + std::string{settings_file_name};
    std::filesystem::create_symlink(desk.save_folder() + '/' + std::string{settings_file_name}, link);

    Process first{desk.game_command()};
    Play mirror{{.highscorez = 1000, .deadzombie = 9}, Room::mainroom};
    desk.wait_to_see(mirror.run(30), "the title");
    auto command = desk.game_command();
    std::ranges::replace(command,
                         "XDG_DATA_HOME=" + std::filesystem::path{desk.save_folder()}.parent_path().string(),
                         "XDG_DATA_HOME=" + two.path());
    Copy second{command};
    desk.wait_until([&] { return !second.complaint().empty(); }, "the second copy's complaint");
    EXPECT_EQ(second.complaint(), "murkvandel: another copy is saving in " + desk.save_folder() +
                                      ", so this one leaves the save alone\n");
    click_ok("Murkvandel is already running");
    EXPECT_EQ(second.process.wait(), 1);
    EXPECT_EQ(first.terminate(), 0);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(SaveFile(save_area).load().deadzombie, 9);
}

// A link into a folder that is not there, as on a drive not yet mounted: the copy says so, once, keeps
// the link and plays without saving.
TEST_F(LongProgram, ASaveThatLeadsIntoAFolderThatIsNotThereIsLeftAsItIs) {
    std::filesystem::create_directory(desk.save_folder());
    const ScratchFolder drive;
    const auto link = desk.save_folder() + '/' + std::string{settings_file_name};
    std::filesystem::create_symlink(drive.path() + "/unmounted/game_settings.ini", link);

    Copy game{desk.game_command()};
    click_ok("Murkvandel plays without saving");
    Play mirror{{}, Room::mainroom};
    desk.wait_to_see(mirror.run(30), "the title");
    // Its saves since were refused, and are not told again.
    EXPECT_EQ(game.complaint(), "murkvandel: cannot reach the folder that its save's link leads into " +
                                    drive.path() +
                                    "/unmounted (No such file or directory), so this copy plays without "
                                    "saving\n");
    EXPECT_EQ(game.process.terminate(), 0);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_FALSE(std::filesystem::exists(drive.path() + "/unmounted"));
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

    Copy game{desk.game_command(player)};
    desk.wait_until([&] { return !game.complaint().empty(); }, "the complaint");
    EXPECT_THAT(game.complaint(),
                testing::StartsWith("murkvandel: cannot lock its save folder " + folder +
                                    " (Permission denied), so this copy plays without saving\n"));
    click_ok("Murkvandel plays without saving");
    Play mirror{{.zombiecoins = 15}, Room::mainroom};
    desk.wait_to_see(mirror.run(30), "the title");

    EXPECT_EQ(game.process.terminate(), 0);
    ::chmod(folder.c_str(), 0700);
    EXPECT_EQ(save_area.read(settings_file_name).text, before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator{folder}, {}), 2);
}

// A box stands in a process of its own: it ends with the game, however the game ends.
TEST_F(LongProgram, AStartUpBoxEndsWithTheGame) {
    auto command = desk.game_command();
    std::erase_if(command, [](const std::string& word) { return word.starts_with("XDG_DATA_HOME="); });
    command.insert(command.begin() + 1, {"-u", "HOME"});
    Copy game{command};
    const auto box_is_up = [] {
        return Process{{"sh", "-c", "exec xwininfo -name 'Murkvandel plays without saving' >/dev/null 2>&1"}}
                   .wait() == 0;
    };
    desk.wait_until(box_is_up, "the box");
    EXPECT_EQ(game.process.terminate(), -1);
    desk.wait_until([&] { return !box_is_up(); }, "the box gone with the game");
}

// The game is its save's only writer, so a save removed from outside while it runs, as a sync tool
// does, costs nothing: by the quit the file holds the game's progress again.
TEST_F(LongProgram, ASaveRemovedWhileTheGameRunsHoldsItsProgressAfterTheQuit) {
    std::filesystem::create_directory(desk.save_folder());
    const Saved veteran{.finishtutorial = 1, .firstgame = 2, .zombiecoins = 777};
    SaveFile{save_area}.save(veteran);
    const auto saved = save_area.read(settings_file_name).text;
    Process game{desk.game_command()};
    Play mirror{veteran, Room::mainroom};
    desk.wait_to_see(mirror.run(30), "the title");

    std::filesystem::remove(desk.save_folder() + '/' + std::string{settings_file_name});
    std::this_thread::sleep_for(std::chrono::seconds{1});
    EXPECT_EQ(game.terminate(), 0);
    EXPECT_EQ(save_area.read(settings_file_name).text, saved);
}

// A disk that takes no more, from the first save on: the window and stderr say so, the game stands still
// behind the notice until it is answered, and the save that was there stays whole.
TEST_F(LongProgram, ADiskThatTakesNoMoreIsToldInTheWindowAndTheSaveStaysWhole) {
    std::filesystem::create_directory(desk.save_folder());
    const std::string before = "[Settings]\nzombiecoins=15\n";
    ASSERT_TRUE(save_area.write(settings_file_name, before));
    auto command = desk.game_command();
    const FrameCount count;
    const auto settings = count.settings();
    command.insert(command.end() - 1, settings.begin(), settings.end());
    // No file may grow past 512 bytes, which the whole save does.
    command.insert(command.begin(), {"sh", "-c", R"(trap '' XFSZ; ulimit -f 1; exec "$@")", "sh"});
    Copy game{command};
    desk.wait_until([&] { return !game.complaint().empty(); }, "the complaint");
    EXPECT_EQ(game.complaint(), "murkvandel: cannot save game_settings.ini in " + desk.save_folder() +
                                    " (File too large), so its progress is kept in memory until it can be "
                                    "saved\n");
    // The loading screen saves first, and stays, in the window that the game opens, until the notice is
    // answered: long after the game would have left it.
    Play mirror{{.zombiecoins = 15}, Room::Init};
    const DrawList notice = Desk::in_a_window(with_notice(
        mirror.world(), "Murkvandel cannot save game_settings.ini in " + desk.save_folder() +
                            " (File too large). It plays on with your progress in memory, and tries again at "
                            "each change and when the game ends; what cannot be saved by then is lost."));
    desk.wait_to_see(notice, "the notice over the loading screen");
    const int seen = count.frames();
    desk.wait_until([&] { return count.frames() > seen + 120; }, "two seconds of the game");
    EXPECT_TRUE(desk.shows(notice));
    desk.xdotool({"key", "Return"});
    mirror.run_until(Room::mainroom);
    desk.wait_to_see(mirror.run(30), "the title after the notice");
    EXPECT_EQ(game.process.terminate(), 0);
    EXPECT_EQ(save_area.read(settings_file_name).text, before);
}

// As the XDG base directory rules say, an empty or relative XDG_DATA_HOME counts as none.
TEST_F(LongProgram, KeepsTheSaveUnderHomeWhereXdgDataHomeIsUnsetEmptyOrRelative) {
    const ScratchFolder home;
    const auto save = home.path() + "/.local/share/murkvandel/" + std::string{settings_file_name};
    for (const std::vector<std::string>& setting :
         {std::vector<std::string>{"-u", "XDG_DATA_HOME"}, {"XDG_DATA_HOME="}, {"XDG_DATA_HOME=relative"}}) {
        SCOPED_TRACE(setting.back());
        std::vector<std::string> command{"env", "--chdir=" + home.path()};
        command.insert(command.end(), setting.begin(), setting.end());
        command.insert(command.end(), {"HOME=" + home.path(), "SDL_AUDIODRIVER=dummy", MURK_PROGRAM});
        Process game{command};
        desk.wait_until(
            [&] {
                return FolderFiles{home.path()}
                    .read(".local/share/murkvandel/game_settings.ini")
                    .text.ends_with("u_skin9=0\n");
            },
            "the save under HOME");
        EXPECT_EQ(game.terminate(), 0);
        EXPECT_THAT(names_in(home.path()), testing::ElementsAre(".local"));
        std::filesystem::remove(save);
    }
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
        SaveFile save{files};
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
    std::filesystem::create_directory(desk.save_folder());
    SaveFile save{save_area};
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
    // The game writes its save on a thread of its own, a moment after the frame that changed it.
    desk.wait_until([&] { return save.load().firstpause == 1; }, "the first pause saved");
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
    desk.wait_until([&] { return save_area.read("score_boards.ini").text.find("Ada") != std::string::npos; },
                    "the board saved");
    EXPECT_EQ(game.terminate(), 0);
}

} // namespace
} // namespace murk
