/*
 * Checks where the menu cursor is, what a click leaves behind and when the system pointer is
 * moved. The mouse and the gamepad's sticks compete for the cursor, and plugging the gamepad in or
 * out decides between them.
 */
#include "support/test.hpp"

namespace murk {
namespace {

class MenuCursor : public testing::Test {
protected:
    Vec place() { return play.the(Kind::crosshair_menu).position; }

    Play play{{}, Room::creditsroom};
};

TEST_F(MenuCursor, FollowsTheMouseUnlessAGamepadIsThere) {
    play.point_at({200, 100}).run();
    EXPECT_THAT(place(), is_near({200, 100}));
    EXPECT_THAT(play.the(Kind::crosswhite_menu).position, is_near({200, 100}));
    EXPECT_TRUE(play.world().picture().has_own_pointer);

    play.plug_pad().push(Stick::left, {0, 1}).run(2);
    // The gamepad starts from 640, 360 and moves 16 a frame at full tilt: two frames give 392.
    // Half a tilt then adds 8 sideways.
    EXPECT_THAT(place(), is_near({640, 392}));
    play.push(Stick::right, {0.5, 0}).run();
    EXPECT_THAT(place(), is_near({648, 392})) << "the right stick wins";
    play.plug_pad(false).run();
    EXPECT_THAT(place(), is_near({200, 100}));
}

TEST_F(MenuCursor, LeavesAnEdgeAtOnce) {
    // A hundred frames are far more than the way to the corner takes; travel past the edge must
    // not be stored up.
    play.plug_pad().push(Stick::right, {1, -1}).run(100);
    EXPECT_THAT(place(), is_near({1280, 0}));
    play.push(Stick::right, {-1, 1}).run();
    EXPECT_THAT(place(), is_near({1264, 16}));
}

TEST_F(MenuCursor, EveryClickSparks) {
    EXPECT_EQ(play.point_at({600, 60}).run().click(Vec{600, 60}).count(Kind::obj_menuspark), 1);
    // The five frames let the earlier spark end, so that the count is of new ones only.
    EXPECT_EQ(play.plug_pad().run(5).tap(PadButton::a).count(Kind::obj_menuspark), 2);
    EXPECT_EQ(play.run(5).tap(PadButton::right_trigger).count(Kind::obj_menuspark), 1);
    EXPECT_EQ(play.times_played(Sound::mini_menu), 2);
    EXPECT_EQ(play.times_played(Sound::s_pistolshot), 4);
}

TEST_F(MenuCursor, PensTheSystemPointerInOnlyWithAGamepadInFullScreen) {
    // A reference, so the checks below see where the game has put the pointer.
    Vec& pointer = play.host.window.pointer_place = {10, 1000};
    play.plug_pad().run();
    EXPECT_THAT(pointer, is_near({10, 1000}));
    play.host.window.enter_full_screen();
    play.plug_pad(false).run();
    EXPECT_THAT(pointer, is_near({10, 1000}));
    play.plug_pad().run();
    EXPECT_THAT(pointer, is_near({300, 780}));
}

} // namespace
} // namespace murk
