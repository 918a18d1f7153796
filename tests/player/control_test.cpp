/*
 * Plays the game through its inputs and checks how the player walks, aims and fires with keys,
 * mouse, gamepad and touch. A test sets up a Field or Play with a save, device and room, holds or
 * pushes inputs, and runs frames; holds last until released, so later frames still feel them.
 * Results are read from the player, the shared state and the objects in the room. Where two inputs
 * compete, the tests fix which one wins.
 */
#include "support/field.hpp"

namespace murk {
namespace {

TEST(Control, KeysAndTheLeftStickAddUp) {
    // At statspeed 1 a key gives 6 a frame, at 2 it gives 9, and superspeed doubles that.
    // Diagonals are not shortened: W and D give (6, -6). In the fourth case D and half a stick
    // make 1.5 times 12, so 18, and the full stick up gives -12. W and S cancel out, but A and D
    // together still go right.
    const struct {
        std::vector<Key> keys;
        Vec stick;
        double statspeed;
        bool superspeed;
        Vec step;
    } cases[]{
        {{Key::w, Key::d}, {}, 1, false, {6, -6}},
        {{Key::w, Key::s, Key::a}, {}, 2, false, {-9, 0}},
        {{Key::s}, {}, 2, true, {0, 18}},
        {{Key::d}, {0.5, -1}, 1, true, {18, -12}},
        {{Key::w, Key::a, Key::s, Key::d}, {}, 1.5, false, {10.5, 0}},
    };
    for (const auto& [keys, stick, statspeed, superspeed, step] : cases) {
        Field play{{.save = {.statspeed = statspeed}}};
        play.state().superspeed = superspeed;
        for (const Key key : keys)
            play.hold(key);
        play.plug_pad().push(Stick::left, stick);
        EXPECT_THAT(play.step(), is_near(step));
    }
}

TEST(Control, NoEditedSpeedLeadsToInfinity) {
    // Close to the largest double, about 1.8e308, so doubling it or adding up a few steps would
    // overflow. isfinite() also refuses the NaN that infinities can turn into.
    Field play{{.save = {.statspeed = 1.7e308}}};
    play.hold(Key::s).run(3);
    EXPECT_TRUE(std::isfinite(length(play.player().position)));
}

TEST(Control, LegsAndPublishedPositionGoWithThePlayer) {
    Field play;
    play.hold(Key::s).run(2);
    EXPECT_EQ((Vec{play.state().Player_x, play.state().Player_y}), play.player().position);
    EXPECT_EQ(play.the(Kind::shofollow).position, play.player().position);
    const Instance& legs = play.the(Kind::obj_play_walkPC);
    EXPECT_EQ(legs.position, play.player().position);
    // The player walks down, yet the legs' angle is the one for up.
    EXPECT_NEAR(legs.angle, Heading::up, 0.01);
    EXPECT_TRUE(play.shows(Sprite::spr_g_w));
    EXPECT_FALSE(play.release(Key::s).run().shows(Sprite::spr_g_w));
}

TEST(Control, AGamepadTakesAimAndFireFromTheMouse) {
    Field play;
    play.plug_pad();
    // The mouse button stays held from here to the end, which is why the count of shots tells who
    // is in charge.
    play.fire_toward(Heading::down);
    // Even a push of 0.02 aims, and the held mouse fires nothing while the pad is plugged in.
    play.push(Stick::right, {0, -0.02}).run(2);
    EXPECT_NEAR(play.player().angle, Heading::up, 0.01);
    EXPECT_EQ(play.state().shotsfired, 0);

    play.push(Stick::right, {-1, 0}).run().push(Stick::right, {}).run();
    EXPECT_NEAR(play.player().angle, Heading::left, 0.01) << "exactly sideways aims, and the aim stays";

    // Each of the three buttons fires once, and the 14 frames between taps let every tap count as
    // a shot of its own.
    for (const PadButton button : {PadButton::a, PadButton::right_shoulder, PadButton::right_trigger})
        play.tap(button).run(14);
    EXPECT_EQ(play.state().shotsfired, 3);

    // The mouse is still held, so pulling the pad out brings back its aim and a fourth shot in the
    // same frame.
    play.plug_pad(false).run();
    EXPECT_NEAR(play.player().angle, Heading::down, 0.01);
    EXPECT_EQ(play.state().shotsfired, 4);
}

TEST(Control, AReleaseDuringThePauseStopsTheFire) {
    Play play{{.firstgun = 1, .firstpause = 1}, Room::PlayroomPC};
    // Fires for five frames, then slides the held pointer onto the pause button; the weapon is
    // gone once the game is paused.
    play.hold_at({1200, 300}).run(5).point_at(play.the(Kind::pause).position).run(20);
    ASSERT_FALSE(play.exists(Kind::objplay_weapon));
    const int shots = play.state().shotsfired;

    // The release comes while no weapon exists to notice it. After the pause closes, a second
    // without a shot shows that the fire was not taken as still held.
    play.release_at({70, 70}).run().click(Kind::pause_closepause).run(60);
    EXPECT_TRUE(play.exists(Kind::objplay_weapon));
    EXPECT_EQ(play.state().shotsfired, shots);
}

TEST(Control, TheCrosshairGivesWayToAGamepad) {
    Play play{{}, Room::PlayroomPC};
    play.host.window.full_screen = true;
    // A place that the game would not choose itself, so any move of the system's pointer shows.
    // Without a pad it must stay; with one the game moves it.
    play.host.window.pointer_place = {1900, 10};
    play.point_at({300, 200}).run();
    EXPECT_THAT(play.the(Kind::obj_crosshairwhite).position, is_near({300, 200}));
    EXPECT_TRUE(play.shows(Sprite::crosshair_menu));
    EXPECT_EQ(play.host.window.pointer_place, (Vec{1900, 10}));

    play.plug_pad().run();
    EXPECT_FALSE(play.shows(Sprite::crosshair_menu) || play.shows(Sprite::crosswhite_menu));
    EXPECT_EQ(play.host.window.pointer_place, (Vec{1620, 300}));
}

TEST(Control, SpaceDropsANukeThatIsTakenAtOnce) {
    Field play{{.device = Device::android, .room = Room::pacifistroom}};
    play.hold(Key::space).run(5);
    EXPECT_FALSE(play.exists(Kind::objnukedrop));
    EXPECT_EQ(play.state().levelscore, 3000);
}

TEST(Control, ThePacifistHasNoGunAndSwingsHisArms) {
    for (const Device device : {Device::windows, Device::ios}) {
        Field play{{.device = device, .room = play_room(Mode::pacifism, device)}};
        play.fire_toward(Heading::up).run(30);
        EXPECT_EQ(play.state().shotsfired, 0);
        EXPECT_EQ(play.player().sprite, Sprite::spr_g_none);
        EXPECT_EQ(play.player().frame, 0);
        // Key and touch stick are used together so that the same lines make him walk on both
        // devices.
        play.hold(Key::d).hold_at(Field::walk_stick, 1).run(25);
        // The arms move on by 0.1 a frame, 2.5 in 25 frames, and the tolerance allows for one
        // frame more or less.
        EXPECT_NEAR(play.player().frame, 2.5, 0.11) << device;
    }
}

TEST(TouchSticks, TwoThumbsWalkAndFireAtOnce) {
    Field play{{.save = {.statspeed = 2}, .device = Device::android}};
    // 50 above the stick's middle, so the walk goes straight up. This thumb is finger 1, apart
    // from the one that aims.
    const Vec thumb = Field::walk_stick + Vec{0, -50};
    play.hold_at(thumb, 1);
    play.fire_toward(Heading::left).run();
    EXPECT_NEAR(play.the(Kind::obj_bullet_pistol).direction, Heading::left, 0.01);
    // The touch player walks faster than the one with keys: 14 a frame at statspeed 2 instead of
    // 9, again doubled by superspeed.
    EXPECT_THAT(play.step(), is_near({0, -14}));
    EXPECT_EQ(play.the(Kind::obj_play_walk).position, play.player().position);
    play.state().superspeed = true;
    EXPECT_THAT(play.step(), is_near({0, -28}));

    // With both thumbs lifted the D key alone must not move this player, and the aim stays where
    // it was.
    play.release_at(thumb, 1).release_at(Field::aim_stick).hold(Key::d).run();
    EXPECT_THAT(play.step(), is_near({}));
    EXPECT_FALSE(play.state().anamove);
    EXPECT_NEAR(play.player().angle, Heading::left, 0.01);
}

TEST(TouchSticks, TheHighestFingerInTheBoxDecides) {
    Field play{{.device = Device::ios}};
    const Instance& stick = play.the(Kind::analogcontrol);
    const Vec half = stick.bounds().size() / 2;
    // Finger 4 points up and left, finger 2 to the right. Finger 4 decides, although finger 2 came
    // down later.
    play.hold_at(Field::aim_stick + Vec{-50, -50}, 4).hold_at(Field::aim_stick + Vec{50, 0}, 2).run();
    EXPECT_NEAR(stick.angle, Heading::up_left, 0.01);

    // One unit beyond the left edge of the upright box. A box turned by 45 degrees with the stick
    // would reach about 1.4 times as far and still hold the finger.
    play.release_at(Field::aim_stick, 2).point_at(Field::aim_stick - Vec{half.x + 1, 0}, 4).run();
    EXPECT_FALSE(play.state().anamove) << "the box does not turn with the stick";
    // The opposite check: one unit inside the upright box's corner, a place that a turned box
    // would miss.
    play.point_at(Field::aim_stick - half + Vec{1, 1}, 4).run();
    EXPECT_TRUE(play.state().anamove);
    EXPECT_FALSE(play.state().anamove2);
}

TEST(TouchSticks, StayPutOnScreenWhileTheViewShakes) {
    Field play{{.device = Device::ios}};
    // Both sticks must shift by just as much as the view, or they would slide away under the
    // thumbs.
    play.world().move_view({5, -3});
    play.run();
    EXPECT_THAT(play.the(Kind::analogcontrol2).position, is_near(Field::walk_stick + Vec{5, -3}));
    EXPECT_THAT(play.the(Kind::object2).position, is_near(Field::aim_stick + Vec{5, -3}));
}

TEST(TouchPlayer, IgnoresTheStatsAndTheCaps) {
    Field play{{.save = {.statspeed = 2}, .device = Device::ios, .player = Kind::obj_play_pacifist}};
    play.give(Gun::rifle, 300);
    // Key and stick add up here too. The step is 6 each way, as at statspeed 1, so the saved 2 has
    // no effect.
    play.hold(Key::up).hold_at(Field::walk_stick + Vec{50, 0}).run();
    EXPECT_THAT(play.step(), is_near({6, -6}));
    EXPECT_EQ(play.state().ak47ammo, 300);
    // The rifle was given, but the key that is tapped leaves this player with the pistol.
    EXPECT_EQ(play.tap(Key::control).state().gun, Gun::pistol);

    // Both drops lie right under the player, so the nuke that is still there afterwards was passed
    // over and not merely out of reach.
    play.spawn(Kind::objnukedrop, play.player().position);
    play.spawn(Kind::objspeeddrop, play.player().position);
    play.run();
    EXPECT_TRUE(play.exists(Kind::objnukedrop));
    EXPECT_EQ(play.state().levelscore, 2500);
}

} // namespace
} // namespace murk
