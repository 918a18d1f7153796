/*
 * Follows the four upgrades in statslevel, each bought in steps of 50 zombiecoins until it reaches
 * its limit. A click on an upgrade opens a question; its yes button takes the gold, saves the new
 * value and moves the bar to the next sprite. With too little gold the question offers the way to
 * the money room instead. The value itself decides which step a bar shows, so the last test feeds
 * in values that match no step.
 */
#include "shell/mode.hpp"
#include "support/test.hpp"

namespace murk {
namespace {

// The sliders are still moving when the room opens, so positions are read after this many frames.
constexpr int slide_frames = 20;
constexpr int lock_frames = 30;

TEST(Stats, FourStepsOfFiftyTakeEachToItsLimit) {
    constexpr Sprite bars[]{Sprite::bars2, Sprite::bars3, Sprite::bars4, Sprite::bars5};
    // Damage and speed grow by 0.25 a step and the magnet by 1, while health shrinks by 0.12, from
    // 0.88 down to 0.52.
    constexpr struct {
        const char* key;
        Kind button, yes, bar, plus;
        double values[4];
    } ladders[]{
        {"statdamage",
         Kind::buydamage25,
         Kind::damge25_yes,
         Kind::obj_dmg_bar,
         Kind::plusbutton1,
         {1.25, 1.5, 1.75, 2}},
        {"statspeed",
         Kind::buyspeed25,
         Kind::speed25_yes,
         Kind::obj_spd_bar,
         Kind::plusbutton2,
         {1.25, 1.5, 1.75, 2}},
        {"stathealth",
         Kind::buyhealth25,
         Kind::health25_yes,
         Kind::obj_heart_bar,
         Kind::plusbutton3,
         {0.88, 0.76, 0.64, 0.52}},
        {"statmagnet",
         Kind::buymagnet25,
         Kind::magnet25_yes,
         Kind::obj_bone_bar,
         Kind::plusbutton4,
         {2, 3, 4, 5}},
    };
    for (const Device device : all_devices)
        for (const auto& ladder : ladders) {
            SCOPED_TRACE(testing::Message{} << ladder.key << " on " << device);
            Play play{{.zombiecoins = 200}, Room::statslevel, {.device = device}};
            // The place is read once and clicked four times, so it must be taken after the slide
            // has ended.
            const Vec plus = play.run(slide_frames).the(ladder.plus).position;
            for (int step = 0; step < 4; ++step) {
                EXPECT_EQ(play.the(ladder.plus).frame, 0);
                play.click(plus).click(ladder.yes).run(lock_frames);
                // Repeated steps of 0.12 are not exact in binary, so the value gets a small
                // tolerance. The gold is compared exactly: 150, 100, 50, 0.
                EXPECT_NEAR(play.saved(ladder.key), ladder.values[step], 1e-9);
                EXPECT_EQ(play.saved("zombiecoins"), 150 - 50 * step);
                EXPECT_EQ(play.the(ladder.bar).sprite, bars[step]);
            }
            EXPECT_EQ(play.the(ladder.plus).frame, 1);
            // At the limit no question may open, neither the one about missing gold at 0 nor the
            // one for a sale at 1000.
            for (const double gold : {0, 1000}) {
                play.state().zombiecoins = gold;
                play.the<Object>(Kind::buttonreset).writevars();
                EXPECT_FALSE(play.click(ladder.button).state().questionask.is_held());
            }
        }
}

TEST(Stats, OneCoinShortTheReleaseOffersTheWayToMoreGold) {
    for (const Device device : all_devices) {
        Play play{{.zombiecoins = 49}, Room::statslevel, {.device = device}};
        play.click(Kind::buydamage25).click(Kind::moregold_ok);
        // The click right after closing the first question falls into its lock; the same click
        // works once lock_frames have passed.
        EXPECT_FALSE(play.click(Kind::buyspeed25).exists(Kind::ques_moregold));
        play.run(lock_frames).click(Kind::buyspeed25).click(Kind::moregold_buy);
        EXPECT_EQ(play.room(), money_room(device));
        EXPECT_EQ(play.state().zombiecoins, 49);
    }

    Play play{{.zombiecoins = 49}, Room::statslevel};
    // With the gamepad the release opens the question, not the press, so three frames of holding
    // do nothing.
    EXPECT_FALSE(play.steer_to(Kind::buyhealth25).hold(PadButton::a).run(3).state().questionask.is_held());
    EXPECT_EQ(play.release(PadButton::a).run().count(Kind::ques_moregold), 1);
}

TEST(Stats, HalfACoinShortBuysNothing) {
    // 49.5 would pass as 50 if the gold were rounded before the comparison.
    Play play{{.zombiecoins = 49.5}, Room::statslevel};
    EXPECT_TRUE(play.click(Kind::buydamage25).exists(Kind::ques_moregold));
}

TEST(Stats, AnUpgradeFlashesItsBarShakesItsSliderAndEndsTheHint) {
    // 1.75 is one step below the limit, so this sale must end on bars5.
    Play play{{.zombiecoins = 50, .statspeed = 1.75}, Room::statslevel};
    play.spawn(Kind::tut_pickupgrade);
    play.run(slide_frames).pad_click(Kind::buyspeed25).pad_click(Kind::speed25_yes);
    EXPECT_FALSE(play.exists(Kind::tut_pickupgrade));

    const Instance& flash = play.the(Kind::obj_spd_upgrade);
    EXPECT_EQ(flash.sprite, Sprite::bars5);
    EXPECT_EQ(flash.position, play.the(Kind::obj_spd_bar).position);
    // The slider of the bought upgrade is out of its normal scale while the others rest; 25 frames
    // later it has to be back.
    EXPECT_NE(play.the(Kind::obj_spd_slider).scale, Scale{});
    EXPECT_EQ(play.the(Kind::obj_dmg_slider).scale, Scale{});

    play.run(25);
    EXPECT_LE(flash.alpha, 0);
    EXPECT_EQ(play.the(Kind::obj_spd_slider).scale, Scale{});
}

TEST(Stats, EditedValuesLeaveTheBarsAsPlaced) {
    // 1.1 lies between two steps, and the other two values are far outside the ladder on either
    // side. No bar may pick a sprite for them.
    Play play{{.zombiecoins = 50, .statdamage = 1.1, .statspeed = -1e300, .statmagnet = 1e300},
              Room::statslevel};
    for (const Kind bar : {Kind::obj_dmg_bar, Kind::obj_spd_bar, Kind::obj_bone_bar})
        EXPECT_EQ(play.the(bar).sprite, Sprite::bars1);
    // 50 coins would pay for a step, but a magnet beyond its limit counts as full, so nothing is
    // offered.
    EXPECT_FALSE(play.click(Kind::buymagnet25).state().questionask.is_held());
}

} // namespace
} // namespace murk
