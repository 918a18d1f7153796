/*
 * Checks the achievements page by visiting icons by click or cursor and reading the explaining
 * box: its sprite tells which achievement, its frame whether it is earned. The save is filled in
 * before the page opens. The last test walks the links to neighbouring rooms.
 */
#include "achievements/numbered.hpp"

namespace murk {
namespace {

TEST(AchievementsPage, EachIconShowsAndExplainsItsOwnAchievement) {
    // Odd numbers are earned in one pass and even ones in the other, so each icon is seen both
    // earned and locked.
    for (const int earned_parity : {0, 1}) {
        Saved save;
        for (int number = 1; number <= achievement_count; ++number)
            save.ach[number] = number % 2 == earned_parity ? 1 : 0;
        Play play{save, Room::achiev_1, {.device = Device::android}};
        EXPECT_TRUE(play.shows(earned_parity == 1 ? Sprite::spr_ach5 : Sprite::spr_ach6));

        const Instance& box = play.the(Kind::obj_achtext);
        for (int number = 1; number <= achievement_count; ++number) {
            SCOPED_TRACE(number);
            const bool is_earned = save.ach[number] == 1;
            const Kind icon = numbered_kind(play, "obj_ach", number);
            // A locked icon shows picture 0 whatever its number.
            EXPECT_EQ(name_of_picture(play.the(icon)), "spr_ach" + std::to_string(is_earned ? number : 0));

            play.click(icon);
            EXPECT_THAT(play.the(Kind::obj_menuspark).position, is_near(play.the(icon).position));
            play.run(7);
            EXPECT_EQ(name_of_picture(box), "text_ach" + std::to_string(number));
            EXPECT_EQ(box.frame, is_earned ? 0 : 1);
        }
        // One login for the visit; the 21 clicks must add nothing to the log.
        EXPECT_THAT(play.host.log.lines, testing::ElementsAre("games service: log in"));
    }
}

TEST(AchievementsPage, TheCursorNeedsNoClickAndTheWordingStays) {
    Play play{{}, Room::achiev_1};
    const Instance& box = play.the(Kind::obj_achtext);
    // Resting on an icon picks the text, and moving off to the corner must not reset it.
    play.point_at(play.place_of(Kind::obj_ach7)).run(2).point_at({20, 20}).run(2);
    EXPECT_EQ(box.sprite, Sprite::text_ach7);
    play.steer_to(Kind::obj_ach12).run();
    EXPECT_EQ(box.sprite, Sprite::text_ach12);
}

TEST(AchievementsPage, VacantIconsStayLockedAndMakeNoSpark) {
    Saved save;
    save.ach.values.fill(1);
    Play play{save, Room::achiev_1, {.device = Device::ios}};
    const Instance& box = play.the(Kind::obj_achtext);
    // Frame 0 at the start, with everything earned, makes the 1 below a real change.
    EXPECT_EQ(box.frame, 0);
    for (const Kind icon : {Kind::obj_ach22, Kind::obj_ach23, Kind::obj_ach24}) {
        SCOPED_TRACE(icon);
        // Icon 1 is clicked first so that the box has a text to lose, and the wait lets its spark
        // go before the vacant icon is tried.
        play.click(Kind::obj_ach1).run(6).click(icon);
        EXPECT_EQ(play.the(icon).sprite, Sprite::spr_ach0);
        EXPECT_FALSE(play.exists(Kind::obj_menuspark));
        EXPECT_EQ(box.sprite, Sprite::obj_achtext);
        EXPECT_EQ(box.frame, 1);
    }
}

TEST(AchievementsPage, LiesLeftOfTheFirstBoardAndLeadsBack) {
    Play play{{}, Room::leaderroom};
    EXPECT_EQ(play.click(Kind::leaderswitch_left).run().room(), Room::achiev_1);
    EXPECT_EQ(play.click(Kind::leaderswitch_right).run().room(), Room::leaderroom);
    play.enter(Room::achiev_1).click(Kind::object107).run(10);
    EXPECT_EQ(play.room(), Room::menuroom);
}

} // namespace
} // namespace murk
