/*
 * Checks the arrows that guide a new player from the menu to the first rifle: that they come in
 * turn, are not repeated once followed, and move as they should.
 */
#include "support/test.hpp"

namespace murk {
namespace {

TEST(Hints, LeadFromTheMenuToTheFirstRifleAndNeverComeAgain) {
    Play play{{.finishtutorial = 1}, Room::menuroom};
    EXPECT_TRUE(play.run(40).shows(Sprite::tut_firstgame));

    EXPECT_TRUE(play.enter(Room::PlayroomPC).run(40).shows(Sprite::tut_pausearrow));
    EXPECT_TRUE(play.click(Kind::pause).run(40).shows(Sprite::tut_buygun));
    // Saved as soon as the last hint has shown, without a gun being bought.
    EXPECT_EQ(play.saved("firstgun"), 1);
    play.click(Kind::pause_closepause).run(5);
    EXPECT_FALSE(play.exists(Kind::tut_pausearrow));
    EXPECT_FALSE(play.exists(Kind::tut_buygun));

    EXPECT_FALSE(play.enter(Room::menuroom).exists(Kind::tut_firstgame));
    EXPECT_FALSE(play.enter(Room::PlayroomPC).exists(Kind::tut_pausearrow));
    EXPECT_FALSE(play.click(Kind::pause).exists(Kind::tut_buygun));
}

TEST(Hints, SwingAndCreepThreePixelsEachTime) {
    Play play{{}, Room::menuroom};
    const Instance& arrow = play.the(Kind::tut_firstgame);
    play.run(14);
    // After 14 frames the arrow is 45 pixels out; 15 frames later it is back, but at 3 rather than
    // 0, the creep of one swing.
    EXPECT_THAT(arrow.position - arrow.start_position, is_near({45, 0}));
    play.run(15);
    EXPECT_THAT(arrow.position - arrow.start_position, is_near({3, 0}));
}

} // namespace
} // namespace murk
