/*
 * Plays the tutorial frame by frame and pins when its lessons come, what ends them and how the
 * room can be left. Range opens the tutorial room of a device on a default save; its helpers move
 * the player or let frames pass, and hand back the game or a frame count so that steps can be
 * chained. Later steps in a test build on the state that earlier ones left, so their order
 * matters.
 */
#include "player/guns/arsenal.hpp"
#include "shell/mode.hpp"
#include "support/test.hpp"

namespace murk {
namespace {

class Range : public Play {
public:
    explicit Range(Device device = Device::windows) : Play{{}, tutorial_room(device), {.device = device}} {}

    // Counts from the present frame, not from the opening of the room.
    int frames_until(Kind kind) {
        return run_until([&] { return exists(kind); });
    }
    // Sets the player down there without walking, then runs the game so that the touch takes
    // effect.
    Range& stand_on(Kind kind) {
        the(Kind::objplay_weapon).position = the(kind).position;
        run();
        return *this;
    }
};

TEST(Tutorial, OpensByTheClockAndShowsEachDeviceItsOwnControls) {
    for (const Device device : all_devices) {
        SCOPED_TRACE(testing::Message{} << device);
        const bool on_phone = device != Device::windows;
        Range range{device};
        EXPECT_EQ(range.frames_until(Kind::tut_control1), 99); // One frame has run already.
        EXPECT_EQ(range.times_played(Sound::tutorial0snd), 1);
        EXPECT_THAT(range.the(Kind::tut_tutorial).position, is_near({853, 163}));

        range.run(50);
        EXPECT_FALSE(range.exists(Kind::tut_tutorial));
        EXPECT_TRUE(range.shows(on_phone ? Sprite::tut_control1 : Sprite::controls_for_windows));
        // The second sign thus follows the first by 50 + 200 = 250 frames, and the doors follow
        // the second by 60 + 120 = 180.
        EXPECT_EQ(range.frames_until(Kind::tut_control2), 200);

        range.run(60);
        // On Windows the touch signs exist too, at alpha 0, which is why they can be looked up on
        // every device.
        for (const Kind touch_sign : {Kind::tut_control2, Kind::obj_movement, Kind::obj_aimshoot})
            EXPECT_NEAR(range.the(touch_sign).alpha, on_phone ? 1.02 : 0, 1e-6) << touch_sign;
        EXPECT_EQ(range.frames_until(Kind::tut_doors), 120);

        range.run(14);
        for (const Kind gone : {Kind::tut_control2, Kind::tut_control_l, Kind::tut_control_r,
                                Kind::obj_movement, Kind::obj_aimshoot})
            EXPECT_FALSE(range.exists(gone)) << gone;
        // Passes when exactly one side is true: the sign is there on Windows and absent on a
        // phone.
        EXPECT_NE(range.exists(Kind::obj_controller), on_phone);
        EXPECT_NE(range.exists(Kind::obj_keyboard), on_phone);
    }
}

TEST(Tutorial, EachLessonWaitsForItsTask) {
    Range range;
    range.frames_until(Kind::tut_doors);
    // Two touches and a stay of 100 frames still have to count as one visit.
    range.stand_on(Kind::tut_door_l).stand_on(Kind::tut_door_l).run(100);
    EXPECT_EQ(range.state().wentdoor, 1);
    range.stand_on(Kind::tut_door_r);
    EXPECT_FALSE(range.exists(Kind::tut_door_l));
    range.the(Kind::objplay_weapon).position = {853, 400};

    // A banner is due 2 frames after the task before it is done: the right door for the first, the
    // last target of the previous round for the others.
    for (const auto& [banner, targets] :
         {std::pair{Kind::tut_pistol, 4}, {Kind::tut_assault, 8}, {Kind::tut_flame, 10}}) {
        SCOPED_TRACE(testing::Message{} << banner);
        EXPECT_EQ(range.frames_until(banner), 2);
        EXPECT_EQ(range.count(Kind::obj_target), targets);
        // No frame passes in this loop, so it ends only because destroy() lowers the count at
        // once.
        while (range.count(Kind::obj_target) > 1)
            range.the(Kind::obj_target).destroy();
        // One target left standing holds the next lesson back.
        EXPECT_EQ(range.run(200).count(Kind::obj_target), 1);
        range.destroy_all(Kind::obj_target);
    }

    range.frames_until(Kind::tut_powerup);
    // One of the two pickups is not enough; the horde waits for the second as well.
    EXPECT_FALSE(range.stand_on(Kind::roids_tutorial).run(200).exists(Kind::tut_zomb));
    EXPECT_EQ(range.stand_on(Kind::speed_tutorial).frames_until(Kind::tut_zomb), 61);
    EXPECT_EQ(range.count(Kind::zombiewalker), 11);
    // The last lesson lays out every gun that has one, for the player to try on the horde.
    for (const GunRow& row : every_gun()) {
        if (!row.drop) continue;
        EXPECT_TRUE(range.exists(row.drop->lesson)) << row.drop->lesson;
    }

    range.run(50).destroy_all(Kind::zombiewalker).run();
    EXPECT_EQ(range.times_played(Sound::a1), 1);
    // Killing the horde does not set the flag; it is set in the room that follows.
    EXPECT_EQ(range.saved("finishtutorial"), 0);
    EXPECT_EQ(range.run_until(Room::room_tut_finish), 80);
}

TEST(Tutorial, DoorMarkersStayWithinReachHoweverLongThePlayerIdles) {
    Range range;
    range.the(Kind::objplay_weapon).position = {853, 700};
    range.frames_until(Kind::tut_doors);
    range.run(6 * 60 * frames_per_second);
    for (const Kind marker : {Kind::tut_door_l, Kind::tut_door_r})
        EXPECT_TRUE(range.world().view().contains(range.the(marker).position)) << marker;
}

TEST(Tutorial, CannotBeLost) {
    Range range;
    range.state().health = 25.5; // Healing brings it to just over 26.
    EXPECT_FALSE(range.run().exists(Kind::objroidsdrop));

    // Together with the 25.5 above, this brackets the point of rescue: 25 is still below it after
    // a frame of healing, 25.5 is not.
    range.state().health = 25;
    EXPECT_EQ(range.run().state().health, 100);
    EXPECT_THAT(range.the(Kind::objplay_weapon).position, is_near({845, 391}));
    EXPECT_TRUE(range.run().state().roids);
}

TEST(Tutorial, ABannerDimsOverThePlayerAndTheLastOneOverZombiesToo) {
    Range range;
    // The reference is read again after more frames, so an instance must keep its address while
    // the world runs.
    const Instance& banner = range.run(40).the(Kind::tut_tutorial);
    range.stand_on(Kind::tut_tutorial).run(30);
    EXPECT_NEAR(banner.alpha, 0.37, 1e-6);

    const Instance& last = range.destroy_all(Kind::tutorial_text_maker).spawn(Kind::tut_zomb, {853, 400});
    // Full alpha beforehand shows that nothing dims this banner yet, so the fall below 0.8 is the
    // zombie's doing.
    EXPECT_NEAR(range.run(22).the(Kind::tut_zomb).alpha, 1.02, 1e-6);
    range.spawn(Kind::zombiewalker, last.position + Vec{0, 80});
    range.run(15);
    EXPECT_LT(last.alpha, 0.8);
}

TEST(Tutorial, CanBeQuitByMouseOrByGamepadAlone) {
    Range by_mouse;
    by_mouse.tap(Key::escape);
    EXPECT_THAT(by_mouse.the(Kind::ques_exitgame).position, is_near({853, 480}));
    EXPECT_TRUE(by_mouse.click(Kind::exitgame_yes).world().has_ended());

    Range by_pad;
    // Declining comes first, to show that the question can be put away and then asked again.
    by_pad.plug_pad().tap(PadButton::start).pad_click(Kind::exitgame_no).run(30);
    EXPECT_FALSE(by_pad.exists(Kind::crosshair_menu));
    EXPECT_TRUE(by_pad.tap(PadButton::start).pad_click(Kind::exitgame_yes).world().has_ended());
}

} // namespace
} // namespace murk
