/*
 * Follows the game from its first room through the logo to the title, and from there into the
 * tutorial or the menu. Times are counted in frames: run_until gives the number it ran, so a timer
 * that fires a frame early or late fails. The title cases then vary the device, the saved progress
 * and the kind of input.
 */
#include "support/test.hpp"

namespace murk {
namespace {

TEST(StartUp, LoadingScreenAndLogoLeadToTheTitle) {
    Play play{{}, Room::Init};
    EXPECT_TRUE(play.shows("LOADING..."));
    EXPECT_EQ(play.run_until(Room::roomquobrix_new), 44);
    EXPECT_TRUE(play.host.window.full_screen);

    play.run_until([&] { return play.exists(Kind::quobrixanimationnext); });
    const Instance& logo = play.the(Kind::quobrixanimationnext);
    EXPECT_EQ(logo.alpha, 1);
    // The logo's animation has run out once its speed is 0, and must rest on frame 20.
    play.run_until([&] { return logo.animation_speed == 0; });
    EXPECT_EQ(logo.frame, 20);

    play.run(100);
    const Instance& fade = play.the(Kind::fadetoblack_obj);
    EXPECT_EQ(fade.alpha, 1);
    EXPECT_EQ(play.times_played(Sound::snd_zombie1), 1);
    // These 82 frames come on top of the hundred above, at whose end the fade was already opaque.
    EXPECT_EQ(play.run_until(Room::mainroom), 82);
    EXPECT_EQ(play.host.window.flushes, 1);
}

TEST(StartUp, TimersLeaveTheRoomOnTime) {
    // Each row gives a timer, the frames it waits and the room it leads to.
    const std::tuple<Kind, int, Room> timers[]{
        {Kind::first_object_in_first_room, 30, Room::roomquobrix_new},
        {Kind::first_object_in_first_room_new, 46, Room::roomquobrix_new},
        {Kind::loadthelogo, 30, Room::roomquobrix_new},
        {Kind::objquobrix, 60, Room::mainroom},
        {Kind::quobrixnext, 60'000, Room::mainroom},
    };
    for (const auto& [timer, frames, next] : timers) {
        // An empty layout leaves the spawned timer as the only thing that could change the room.
        Play play{{}, Room::Init, {.layout = RoomLayout{menu_size}}};
        play.spawn(timer);
        EXPECT_EQ(play.run_until(next, frames), frames) << timer;
    }
}

TEST(Title, LeadsToTheTutorialUntilThatIsFinished) {
    // Unfinished, the tutorial differs by device; finished, the title goes to the menu.
    const std::tuple<Device, double, Room> cases[]{
        {Device::windows, 0, Room::tutPC},
        {Device::ios, 0, Room::tutorialroom},
        {Device::android, 0, Room::tutorialroom},
        {Device::windows, 1, Room::menuroom},
    };
    for (const auto& [device, finished, next] : cases) {
        Play play{{.finishtutorial = finished}, Room::mainroom, {.device = device}};
        EXPECT_EQ(play.click(Vec{20, 20}).run().room(), next) << device;
    }
}

TEST(Title, GamepadStartsOnTheReleaseAndNotUnderADialog) {
    Play play{{.finishtutorial = 1}, Room::mainroom};
    // Start opens the exit question, and the click that follows lands beside it and must not start
    // the game. Answering No and waiting thirty frames frees the lock.
    play.plug_pad().run().tap(PadButton::start).click(Vec{20, 20}).pad_click(Kind::exitgame_no).run(30);
    // Holding the trigger does nothing yet; letting go is what starts.
    EXPECT_EQ(play.hold(PadButton::right_trigger).run(5).room(), Room::mainroom);
    EXPECT_EQ(play.release(PadButton::right_trigger).run(2).room(), Room::menuroom);
}

TEST(Title, EnterRestartsOnceForEachPress) {
    Play play{{}, Room::mainroom};
    EXPECT_EQ(play.hold(Key::enter).run().room(), Room::Init);
    play.run_until(Room::mainroom);
    // Enter has been down since before the restart, and on the title's return it must not count as
    // a new press.
    EXPECT_EQ(play.run(5).room(), Room::mainroom);
    EXPECT_TRUE(play.host.audio.is_playing(Sound::themesong));
}

TEST(Title, LoadsTheDevicesLeaderboardAfterTheLogin) {
    // The configured id is used on Android only; iOS asks for an id of its own, with another
    // filter.
    const std::pair<Device, std::string> cases[]{
        {Device::android, "games service: load leaderboard mine rows 1-100 filter 0"},
        {Device::ios, "games service: load leaderboard leaderboard1id rows 1-100 filter 1"},
    };
    for (const auto& [device, request] : cases) {
        Play play{
            {}, Room::mainroom, {.device = device, .more_settings = "[Services]\nleaderboard_id1=mine\n"}};
        EXPECT_THAT(play.run(3).host.log.lines, testing::Contains(request));
    }
}

} // namespace
} // namespace murk
