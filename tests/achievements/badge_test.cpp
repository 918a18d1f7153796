/*
 * Checks badges by spawning them directly in a field, with no checker to grant them. The first
 * test walks through the numbers for points, pictures and sound; the second follows one badge
 * frame by frame from entry to its last step.
 */
#include "achievements/numbered.hpp"
#include "support/field.hpp"

namespace murk {
namespace {

constexpr Vec above_arena{850, -73};

TEST(Badges, EachShowsItsOwnPictureAndSavesItsPointsAtOnce) {
    // Ordered by badge number, which is not always the achievement's: achievement 21 shows badge
    // 19 and so earns 3000.
    constexpr int points[achievement_count]{500,  1500,   1000, 2500,   2000, 5000, 2000,
                                            1000, 4000,   2500, 5000,   5000, 500,  1000,
                                            2500, 10'000, 500,  15'000, 3000, 2500, 1000};
    Field field;
    for (int number = 1; const int worth : points) {
        SCOPED_TRACE(number);
        const double before = field.saved("achxp");
        const Instance& badge = field.spawn(numbered_kind(field, "obj_badge_", number), above_arena);
        EXPECT_EQ(field.saved("achxp") - before, worth);
        EXPECT_EQ(name_of_picture(badge), "obj_badge_" + std::to_string(number));
        EXPECT_EQ(name_of_picture(field.the(numbered_kind(field, "obj_text", worth))),
                  "obj_text" + std::to_string(worth));
        // One field serves all rounds, so the plays add up to the number, which steps on here,
        // after its last use.
        EXPECT_EQ(field.times_played(Sound::achivenIOS), number++);
    }
}

TEST(Badges, ComeInWithTheirCompanionsAndLeaveLast) {
    Field field;
    const Instance& badge = field.spawn(Kind::obj_badge_1, above_arena);
    EXPECT_EQ(badge.alpha, 0);
    field.run(5);
    EXPECT_NEAR(badge.alpha, 0.5, tolerance);
    EXPECT_THAT(badge.position, is_near(above_arena + Vec{0, 60}));

    field.run(44);
    const Vec rest = badge.position;
    EXPECT_THAT(rest, is_near({850, 46}));
    for (const Kind piece : {Kind::obj_badge_1, Kind::obj_greyout, Kind::obj_text500}) {
        EXPECT_THAT(field.the(piece).position, is_near(rest)) << piece;
        EXPECT_NEAR(field.the(piece).alpha, 1, tolerance) << piece;
    }

    // Each is gone at the 21st step of its fading.
    EXPECT_EQ(field.frames_until_gone(Kind::obj_text500), 21);
    // Counted from where the last wait ended, so 41 frames after the rest was checked.
    EXPECT_EQ(field.frames_until_gone(Kind::obj_greyout), 20);
    // The badge holds until frame 159, which is 49 + 21 + 20 + 69. Ten fading steps then take 0.05
    // of alpha and 5 of height each, and the 21st ends it.
    field.run(69);
    EXPECT_THAT(badge.position, is_near(rest));
    field.run(10);
    EXPECT_THAT(badge.position, is_near(rest - Vec{0, 50}));
    EXPECT_NEAR(badge.alpha, 0.5, tolerance);
    EXPECT_EQ(field.frames_until_gone(Kind::obj_badge_1), 11);
}

} // namespace
} // namespace murk
