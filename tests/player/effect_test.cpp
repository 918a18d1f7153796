/*
 * Pins how long short-lived effects stay and how a few of them look or come to rest. Each test
 * spawns an effect directly or lets a gun make it, runs a Field frame by frame and reads the
 * instance through a kept reference or by its kind.
 */
#include "support/field.hpp"

namespace murk {
namespace {

TEST(Effects, EachRemovesItselfOnTime) {
    struct Life {
        Kind kind;
        int frames;
    };
    constexpr Life lives[]{
        {Kind::pist_flare, 4},        {Kind::ray_flare, 4},        {Kind::shotgun_hit, 5},
        {Kind::shotsparek, 3},        {Kind::obj_spark, 6},        {Kind::blooddrip, 20},
        {Kind::obj_splat, 12},        {Kind::obj_100pts, 25},      {Kind::obj_5000pts, 25},
        {Kind::bullethit_sound, 30},  {Kind::flameobj, 40},        {Kind::firescreate, 201},
        {Kind::bulletcase, 599},      {Kind::bloodpubobj, 899},    {Kind::bigafterwhite, 20},
        {Kind::bigafterred, 20},      {Kind::obj_nuke2, 201},      {Kind::superfastplayer, 24},
        {Kind::obj_smokecloud_l, 18}, {Kind::obj_boss_yellow, 17}, {Kind::deadmace, 849},
    };
    // A new Field for each kind keeps the effects of one case from being counted in another.
    for (const auto [kind, frames] : lives) {
        Field field;
        field.spawn(kind);
        EXPECT_EQ(field.frames_until_gone(kind), frames) << kind;
    }
}

TEST(Effects, EvenTheFaintestStainStaysItsTime) {
    Field field;
    // With a hundred stains, a single one that vanishes early already shows as a count below 100.
    // All must last 899 frames and be gone 25 frames later.
    for (int stain = 0; stain < 100; ++stain)
        field.spawn(Kind::object34);
    EXPECT_EQ(field.run(899).count(Kind::object34), 100);
    EXPECT_EQ(field.run(25).count(Kind::object34), 0);
}

TEST(Effects, ACasingLandsBehindTheActionAndComesToRest) {
    Field field;
    const Instance& casing = field.spawn(Kind::bulletcase);
    field.run_until([&] { return casing.sprite == Sprite::sprite33; }, 30);
    // The angle is noted once the sprite has changed, so the 20 frames after it must bring no
    // further turn.
    const double angle = casing.angle;
    field.run(20);

    EXPECT_EQ(casing.depth, Depth::remains);
    EXPECT_EQ(casing.angle, angle);
    EXPECT_EQ(casing.speed, 0);
}

TEST(Effects, AShotgunShotMakesOneBlastAlongTheAim) {
    Field field;
    field.take(Kind::objshotdrop).hold_at(Field::centre + along(Heading::up, 200)).run();

    EXPECT_EQ(field.count(Kind::pist_flare), 2);
    // Asserted rather than expected, because the next line reads the angle of the one blast.
    ASSERT_EQ(field.count(Kind::shotgun_hit), 1);
    EXPECT_NEAR(field.the(Kind::shotgun_hit).angle, Heading::up, 0.01);
}

TEST(Effects, ARayFlashTurnsEveryMuzzleSparkGreen) {
    Field field;
    // Spawned before the flash, to show that the flash also recolours sparks that were already
    // there.
    const Instance& earlier = field.spawn(Kind::shotsparek);
    field.spawn(Kind::ray_flare);

    EXPECT_EQ(earlier.tint, colours::green);
    EXPECT_EQ(earlier.scale, Scale{2});
}

} // namespace
} // namespace murk
