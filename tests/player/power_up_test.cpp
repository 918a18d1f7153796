/*
 * Picks up power-ups in a Field and counts the frames until their flags in State, their followers
 * and the rumble end. The nuke tests also check which enemies a pickup destroys and what it does
 * to boss health, which State holds apart from the boss objects.
 */
#include "support/field.hpp"

namespace murk {
namespace {

TEST(PowerUps, TakingOneAgainRestartsItsTimerAndTheEndClearsAllItsEffects) {
    struct Case {
        Kind drop;
        bool State::*flag;
        int frames;
        Kind effect;
    };
    for (const auto [drop, flag, frames, effect] :
         {Case{Kind::objroidsdrop, &State::roids, 300, Kind::roidsfollow2},
          {Kind::objnukedrop, &State::roids, 300, Kind::roidsfollow1},
          {Kind::objspeeddrop, &State::superspeed, 200, Kind::followforspeed}}) {
        SCOPED_TRACE(testing::Message{} << drop);
        Field field;
        // The run's clock, kept from dropping anything of its own.
        field.spawn(Kind::totalscoreshow).arm(0, 1000);
        // The second pickup comes 100 frames into the first: a timer that was not restarted would
        // end 100 frames early, at 200 instead of 300 for roids.
        field.take(drop).run(100);
        field.take(drop).hold(Key::d).run(10).release(Key::d).run();

        // Each pickup adds a follower of its own, and both must be gone once the flag clears.
        EXPECT_EQ(field.count(effect), 2);
        EXPECT_EQ(field.the(effect).position, field.player().position);
        // The 11 frames already run since the second pickup, 10 with the key held and one after,
        // count toward the total.
        EXPECT_EQ(11 + field.run_until([&, flag = flag] { return !(field.state().*flag); }), frames);
        EXPECT_FALSE(field.exists(effect));
    }
}

TEST(PowerUps, TheSpeedTrailLooksLikeTheChosenSkin) {
    struct Case {
        double skin;
        Sprite likeness;
    };
    // A skin of -1e300 fits no integer type, so converting it unchecked would be undefined; it is
    // expected to look like skin 0.
    for (const auto [skin, likeness] : {Case{0, Sprite::spr_g_pistol},
                                        {3, Sprite::s3_speed},
                                        {9, Sprite::s9_speed},
                                        {-1e300, Sprite::spr_g_pistol}}) {
        Field field{{.save = {.playerskin = skin}}};
        field.take(Kind::objspeeddrop).run(9);

        EXPECT_EQ(field.count(Kind::superfastplayer), 3);
        EXPECT_EQ(field.the(Kind::superfastplayer).sprite, likeness);
    }
}

TEST(Nuke, ClearsTheFieldOfAllButPacifismsZombies) {
    constexpr Kind doomed[]{Kind::zombiewalker, Kind::zombiewalker2,    Kind::zombiemouse,
                            Kind::zombiemouse2, Kind::zombiewalker_big, Kind::obj_cancan};
    Field field;
    for (double x = 0; const Kind kind : doomed)
        field.spawn(kind, {x += 280, 100});
    field.spawn(Kind::zombiepacifist, {200, 800});
    // No boss is spawned, so the nuke must look for one before it zeroes this health.
    field.state().boss1health = 100;
    field.take(Kind::objnukedrop).run();

    for (const Kind kind : doomed)
        EXPECT_FALSE(field.exists(kind)) << kind;
    EXPECT_TRUE(field.exists(Kind::zombiepacifist));
    EXPECT_EQ(field.state().boss1health, 100) << "no boss is there";
}

TEST(Nuke, RumblesForTwentyFramesAndIsInForceForThirty) {
    Field field;
    field.take(Kind::objnukedrop);
    EXPECT_EQ(field.run_until([&] { return field.host.controls.rumble_level < 1; }), 20);
    // Counted on from the 20 frames above, which makes 30 in all.
    EXPECT_EQ(field.run_until([&] { return !field.state().nuke; }), 10);
}

TEST(Nuke, FellsTheFirstBossEvenInMidChargeButNotTheSecond) {
    for (const Kind form : {Kind::obj_Boss, Kind::obj_Boss_run}) {
        Field field;
        field.state().boss1health = field.state().boss2health = 100;
        field.spawn(form, {200, 200});
        field.run(5);
        field.take(Kind::objnukedrop);

        EXPECT_EQ(field.state().boss1health, 0) << form;
        EXPECT_EQ(field.state().boss2health, 100);
    }
}

} // namespace
} // namespace murk
