#include "support/field.hpp"

namespace murk {
namespace {

using enum Kind;

Body& resting_can(Field& field, Vec at) {
    Body& can = field.add(obj_cancan, at);
    can.speed = 0;
    return can;
}

TEST(Cans, SlideInAndStop) {
    Field field;
    const Body& can = field.add(obj_cancan);
    field.run(30);
    EXPECT_NEAR(length(can.position - Field::afar), 30, 2);
}

// Each bullet rings out on it, but a flame only burns.
TEST(Cans, BlowUpInTheStepAfterTheLastHit) {
    constexpr struct Case {
        Kind shot;
        int hits;
        int score;
        int clangs;
    } cases[]{{obj_bullet_pistol, 4, 40, 4},
              {obj_bullet_shot, 4, 40, 4},
              {obj_bullet_assult, 4, 40, 4},
              {obj_bullet_ray, 2, 90, 2},
              {flameobj, 20, 900, 0}};
    expect_a_case_for_every_gun(cases, by_its_shot(&Case::shot));
    for (const auto& [shot, hits, score, clangs] : cases) {
        SCOPED_TRACE(testing::Message{} << shot);
        Field field{{.save = {.playerskin = 3, .statdamage = 2}}};
        const Body& can = resting_can(field, Field::afar);
        for (int hit = 0; hit < hits; ++hit) {
            field.spawn(pistoldrawing);
            EXPECT_TRUE(field.hit(can, shot));
            EXPECT_FALSE(field.exists(pistoldrawing));
            ASSERT_TRUE(field.exists(obj_cancan));
        }
        EXPECT_EQ(field.state().levelscore, score);
        EXPECT_EQ(field.times_played(Sound::snd_targ1) + field.times_played(Sound::snd_targ2) +
                      field.times_played(Sound::snd_targ3),
                  clangs);

        EXPECT_FALSE(field.run().exists(obj_cancan));
        EXPECT_EQ(field.count(canhitbox), 1);
        EXPECT_EQ(field.count(firescreate), 5);
        EXPECT_EQ(field.times_played(Sound::snd_targbreak), 1);
        EXPECT_EQ(field.times_played(Sound::snd_chickdead), 1);
    }
}

TEST(Cans, GoOffLinkByLinkAsFarAsTheBlastReaches) {
    Field field;
    for (const double x : {100, 260, 420, 620})
        resting_can(field, {x, 300});
    field.add(zombiewalker_big, {420, 200}).healthzom = 1000;
    field.the<Body>(obj_cancan).healthzom = 0;
    field.run();

    for (const int left : {2, 1})
        EXPECT_EQ(field.run_until([&] { return field.count(obj_cancan) == left; }), 23);
    field.run(60);
    EXPECT_EQ(field.count(obj_cancan), 1);
    EXPECT_FALSE(field.exists(zombiewalker_big));
    EXPECT_FALSE(field.exists(obj_ex1) || field.exists(canhitbox));
    EXPECT_EQ(field.host.controls.rumble_level, 0);
}

TEST(Cans, AreKeptOutOfWallsAndOfEachOther) {
    for (const Kind obstacle : {object18, wall_topbottom, obj_cancan}) {
        SCOPED_TRACE(testing::Message{} << obstacle);
        Field field{{.more = {{obstacle, Field::afar}}}};
        const Instance& other = field.run(10).the(obstacle);
        const Vec was_at = other.position;
        const Body& can = resting_can(field, was_at + Vec{40, 0});
        field.run();
        EXPECT_FALSE(can.overlaps(other));
        EXPECT_GT(can.position.x, was_at.x + 40);
        EXPECT_EQ(other.position != was_at, obstacle == obj_cancan);
    }
}

} // namespace
} // namespace murk
