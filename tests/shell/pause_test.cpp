/*
 * Drives the pause through its whole life: it freezes the room, silences some sounds, offers
 * questions and a shop, and ends in a resume, a restart or the main menu. Most cases start from a
 * nearly empty room, so that whatever the pause adds or leaves behind shows up at once. The dialog
 * lock that questions share runs through several of them, which is why some clicks are preceded by
 * a wait.
 */
#include "support/test.hpp"

namespace murk {
namespace {

constexpr Vec button_place{70, 70};

/// A play room with nothing in it but the pause button and one of the displays that the pause copies.
Play bare_run(const Saved& save = {.firstpause = 1}) {
    // The layout takes the place of the room's own contents, and `firstpause = 1` by default means
    // that the hint arrow is already retired.
    return {save,
            Room::PlayroomPC,
            {.layout = RoomLayout{arena_size, no_sprite, {{Kind::pause, button_place}, {Kind::drawlevls}}}}};
}

TEST(Pause, FreezesTheRoomAndResumesItWhereItStood) {
    Play play = bare_run();
    const Instance& walker = play.spawn(Kind::object104, {1000, 500});
    play.run(5).click(Kind::pause).run(100);
    // The walker has covered 175 units, from 1000 to 825, and the hundred paused frames add none.
    // It can still be read through the reference although exists() no longer finds it: the pause
    // sets it aside without destroying it.
    EXPECT_THAT(walker.position, is_near({825, 500}));
    EXPECT_FALSE(play.exists(Kind::object104));
    EXPECT_NE(play.state().PauseScreenShot, nullptr);

    play.click(Kind::pause_closepause).run(100);
    EXPECT_THAT(walker.position, is_near({335, 500}));
    EXPECT_EQ(play.state().PauseScreenShot, nullptr);
}

TEST(Pause, LeavesNothingBehindAndSparesTheRoomsOwnDisplays) {
    Play play = bare_run({.firstgun = 1, .firstpause = 1});
    // A handle, because its get() turns null once the instance is destroyed, where a reference
    // would dangle.
    const Handle<> display{play.the(Kind::drawlevls)};
    play.click(Kind::pause).run(10).click(Kind::pause_closepause).run(10);
    EXPECT_NE(display.get(), nullptr);

    std::vector<Kind> left;
    for (const auto& entry : play.world().population().entries())
        left.push_back(entry.kind);
    // Order and number count too, so a second copy of the display, left over from the pause, would
    // fail here.
    EXPECT_THAT(left, testing::ElementsAre(Kind::pause, Kind::drawlevls));
}

TEST(Pause, StopsTheSirenTheRifleAndTheRumbleOnly) {
    Play play = bare_run();
    // The theme is the control: it must play on, or a pause that silenced everything would pass.
    for (const Sound sound : {Sound::zombsiren, Sound::m16shot, Sound::themesong})
        play.host.audio.loop(sound);
    play.world().rumble(1);
    play.click(Kind::pause);
    EXPECT_FALSE(play.host.audio.is_playing(Sound::zombsiren));
    EXPECT_FALSE(play.host.audio.is_playing(Sound::m16shot));
    EXPECT_TRUE(play.host.audio.is_playing(Sound::themesong));
    EXPECT_EQ(play.host.controls.rumble_level, 0);
}

TEST(Pause, TheFlamethrowerIsHeardThroughItButNotInTheMenus) {
    Play play{{.firstpause = 1}, Room::PlayroomPC};
    play.spawn(Kind::objflamedrop, play.the(Kind::objplay_weapon).position);
    // The pointer without a number keeps firing while pointer 1 presses the button, so the pause
    // begins in the middle of a burst.
    play.run(2).hold_at({1200, 480}).run(30).hold_at(play.place_of(Kind::pause), 1).run(5);
    EXPECT_TRUE(play.host.audio.is_playing(Sound::sndflame));

    play.release_at({1200, 480}).run().click(Kind::pause_mainmenu).click(Kind::mainmenu_yes);
    // Silence proves nothing unless the menu was really reached.
    ASSERT_EQ(play.room(), Room::menuroom);
    EXPECT_FALSE(play.host.audio.is_playing(Sound::sndflame));
}

TEST(Pause, APressOrStartRetiresTheHintButAnotherFingerDoesNot) {
    // The flag tells whether that way of pausing counts as having learnt the button. In the last
    // row pointer 1 is still down on the button when pointer 2 lands there.
    const std::pair<std::function<void(Play&)>, bool> ways[]{
        {[](Play& play) { play.click(Kind::pause); }, true},
        {[](Play& play) { play.plug_pad().tap(PadButton::start).tap(PadButton::start); }, true},
        {[](Play& play) { play.hold_at(button_place, 1).hold_at(button_place, 2).run(3); }, false},
    };
    for (const auto& [pause, retires_hint] : ways) {
        Play play = bare_run({});
        pause(play);
        // One pause each time, even for two taps of start: the second neither stacks another nor
        // closes the first.
        EXPECT_EQ(play.count(Kind::pauseshow), 1);
        EXPECT_EQ(play.saved("firstpause"), retires_hint ? 1 : 0);
        play.release_at(button_place, 1).release_at(button_place, 2).click(Kind::pause_closepause).run();
        EXPECT_EQ(play.exists(Kind::tut_pausearrow), !retires_hint);
    }
}

TEST(Pause, ResumeWaitsForTheLock) {
    Play play = bare_run();
    // Answering the restart question starts the lock, so a resume clicked straight after it is
    // ignored; thirty frames later the same button works.
    play.plug_pad().tap(PadButton::start).pad_click(Kind::pause_restartlevel).pad_click(Kind::restartme_no);
    EXPECT_TRUE(play.click(Kind::pause_closepause).run().exists(Kind::pauseshow));
    EXPECT_FALSE(play.run(30).pad_click(Kind::pause_closepause).run().exists(Kind::pauseshow));
}

// The gamepad's release on a shop that refuses, in the frame in which the mouse resumes: the pause is
// gone a frame later, and nothing may be left open in the run.
TEST(Pause, ResumeHoldsTheLockUntilThePauseHasGone) {
    Play play = bare_run({.firstgun = 1, .firstpause = 1});
    // The pad presses on the shop button and keeps holding, so that its release can be timed to
    // the mouse's.
    play.click(Kind::pause).steer_to(Kind::buyshotgun).hold(PadButton::a).run();
    const Vec resume = play.place_of(Kind::pause_closepause);
    play.hold_at(resume).run().release_at(resume).release(PadButton::a).run(2);
    EXPECT_FALSE(play.exists(Kind::pauseshow));
    EXPECT_FALSE(play.exists(Kind::ques_nobones));

    // The counterpart: on a later pause the same shop does refuse with its notice, so the absence
    // above was the lock's doing.
    play.click(Kind::pause).run(2).click(Kind::buyshotgun);
    EXPECT_EQ(play.count(Kind::ques_nobones), 1);
}

TEST(Pause, RestartNeedsTheReleaseOnItsYes) {
    Play play = bare_run();
    // A restart leads back to the same room, so it shows only in the old button being gone while a
    // new one exists.
    const Handle<> old_button{play.the(Kind::pause)};
    play.click(Kind::pause).click(Kind::pause_restartlevel);
    // Pressed on the yes but released elsewhere, which must leave the question open.
    play.hold_at(play.place_of(Kind::restartme_yes)).run().release_at({900, 100}).run(3);
    EXPECT_TRUE(play.exists(Kind::ques_restartme));

    play.click(Kind::restartme_yes).run();
    EXPECT_EQ(old_button.get(), nullptr);
    EXPECT_TRUE(play.exists(Kind::pause));
}

TEST(Pause, MainMenuTakesTheDetourOnlyAfterTheFirstDeath) {
    // Only a value of exactly 1 takes the detour; 0 and 2 both go straight to the menu.
    for (const auto& [firstgame, room] :
         {std::pair{0.0, Room::menuroom}, {1.0, Room::rtut_ded}, {2.0, Room::menuroom}}) {
        Play play = bare_run({.firstgame = firstgame});
        EXPECT_EQ(play.click(Kind::pause).click(Kind::pause_mainmenu).click(Kind::mainmenu_yes).room(), room);
    }
}

} // namespace
} // namespace murk
