/*
 * Checks the note rooms after the tutorial and the upgrade room among them: what they save, when
 * they let the player go on and what they pay.
 */
#include "support/test.hpp"

namespace murk {
namespace {

TEST(Notes, TheFirstEndsTheTutorialAndTopsUpGold) {
    // Below 50 gold, 50 is added, so 49 becomes 99; at 50 nothing is.
    for (const auto& [before, after] : {std::pair{0.0, 50}, {49.0, 99}, {50.0, 50}}) {
        Play play{{.zombiecoins = before}, Room::room_tut_finish};
        EXPECT_EQ(play.saved("zombiecoins"), after);
        EXPECT_EQ(play.saved("finishtutorial"), 1);
    }
}

TEST(Notes, CannotBeClickedAwayBeforeTheButtonShows) {
    Play play{{}, Room::rtut_gold};
    // The button exists from the start at alpha 0, so its place is known before it shows.
    const Vec button = play.the(Kind::tut_next).position;
    EXPECT_EQ(play.run(76).click(button).room(), Room::rtut_gold);
    EXPECT_EQ(play.the(Kind::tut_next).alpha, 0);
    // The same click on the same spot now works, which puts the moment right after the one refused
    // above.
    EXPECT_EQ(play.click(button).room(), Room::rtut_pause);
}

TEST(UpgradeRoom, SellsExactlyOneStepAndThenHandsOutPocketMoney) {
    // From 7, the mouse ends 30 higher and the gamepad 25 higher.
    for (const auto& [by_pad, bones] : {std::pair{false, 37}, {true, 32}}) {
        Play play{{.zombiebucks = 7, .zombiecoins = 120}, Room::tut_freepower};
        const auto click = [&](Kind button) { by_pad ? play.pad_click(button) : play.click(button); };
        // Gold above 50 is cut down to it, here from 120, so that one step is all that can be
        // bought.
        EXPECT_EQ(play.run(200).state().zombiecoins, 50);
        EXPECT_FALSE(play.exists(Kind::tut_next));

        click(Kind::buyspeed25);
        click(Kind::speed25_yes);
        EXPECT_FALSE(play.exists(Kind::tut_pickupgrade));
        ASSERT_EQ(play.run(40).count(Kind::tut_next), 1);
        for (const Kind row : {Kind::buydamage25, Kind::buyspeed25, Kind::buyhealth25, Kind::buymagnet25})
            EXPECT_FALSE(play.the(Kind::tut_next).overlaps(row)) << row;

        click(Kind::tut_next);
        EXPECT_EQ(play.room(), Room::rtut_gold);
        EXPECT_EQ(play.saved("statspeed"), 1.25);
        EXPECT_EQ(play.saved("zombiecoins"), 10);
        EXPECT_EQ(play.saved("zombiebuckz"), bones);
    }
}

TEST(UpgradeRoom, LetsAPlayerWithNothingLeftToBuyGoOn) {
    // Health still has a step for sale at 0.64 and none at 0.52; with the other three used up,
    // that alone decides whether the button comes without a purchase.
    Saved save{.statdamage = 2, .statspeed = 2, .stathealth = 0.64, .statmagnet = 5};
    EXPECT_FALSE(Play(save, Room::tut_freepower).run(100).exists(Kind::tut_next));

    save.stathealth = 0.52;
    EXPECT_EQ(Play(save, Room::tut_freepower).run(10).click(Kind::tut_next).room(), Room::rtut_gold);
}

} // namespace
} // namespace murk
