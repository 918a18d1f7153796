/*
 * Checks how the tutorial's targets answer the different guns, and what one left standing means
 * for quitting by key. The shooting tests aim at one fixed place beside the middle of the field
 * and read the outcome from score, sounds and leftovers.
 */
#include "support/field.hpp"

namespace murk {
namespace {

constexpr Vec target_place = Field::centre + Vec{220, 0};

TEST(Target, BreaksUnderThreeBulletsOrOnePuffOfFlame) {
    struct Case {
        // Empty for the gun that the player starts with.
        std::optional<Kind> gun;
        int score;
        int pings;
        int fires;
    };
    // Bullets score 30 with one ping for each of the three hits; flame scores 45 with no ping but
    // three fires.
    constexpr Case cases[]{{{}, 30, 3, 0}, {Kind::aka_tutorial, 30, 3, 0}, {Kind::flame_tuttorial, 45, 0, 3}};
    for (const auto& [gun, score, pings, fires] : cases) {
        SCOPED_TRACE(testing::Message{} << gun.value_or(Kind::obj_bullet_pistol));
        Field field{{.room = Room::tutPC}};
        if (gun) field.take(*gun);
        field.spawn(Kind::obj_target, target_place);
        field.hold_at(target_place);
        field.frames_until_gone(Kind::obj_target);

        EXPECT_EQ(field.state().levelscore, score);
        // A hit may play any of three sounds, so their sum is what counts the hits.
        EXPECT_EQ(field.times_played(Sound::snd_targ1) + field.times_played(Sound::snd_targ2) +
                      field.times_played(Sound::snd_targ3),
                  pings);
        EXPECT_EQ(field.times_played(Sound::snd_targbreak), 1);
        EXPECT_EQ(field.count(Kind::firescreate), fires);
        EXPECT_TRUE(field.exists(Kind::targethit));
        // The remains outlast the target by 20 frames and take targethit with them.
        EXPECT_EQ(field.frames_until_gone(Kind::target_kill), 20);
        EXPECT_FALSE(field.exists(Kind::targethit));
    }
}

TEST(Target, LetsPelletsAndRaysThrough) {
    for (const Kind gun : {Kind::shot_tutorial, Kind::space_tutorial}) {
        Field field{{.room = Room::tutPC}};
        field.take(gun).spawn(Kind::obj_target, target_place);
        // Health is still 15 after 100 frames of fire, so these shots do not even wear the target
        // down.
        EXPECT_EQ(field.hold_at(target_place).run(100).the<Body>(Kind::obj_target).healthzom, 15) << gun;
    }
}

TEST(Target, TheEightKeyLeavesTheTutorialUnfinishedWhileOneStands) {
    Play play{{}, Room::tutPC};
    // With no target standing, the key does nothing.
    EXPECT_EQ(play.tap(Key::digit_8).room(), Room::tutPC);
    play.spawn(Kind::obj_target, target_place);
    EXPECT_EQ(play.tap(Key::digit_8).room(), Room::menuroom);
    EXPECT_EQ(play.saved("finishtutorial"), 0);
}

} // namespace
} // namespace murk
