/*
 * Fights the first boss through its cycle: it walks, throws its mace, stands, charges, picks the
 * mace up and walks again, with a hurt form for when its own mace hits it. The harness keeps the
 * fight running through endure() and endure_until(), which returns the frames that passed. Most
 * tests use Duel to start in a single form with the escort gone, then check health, timing or what
 * is left behind. The forms depend on the mace, so many cases place, remove or redirect it, and
 * the long test at the end runs the whole cycle from many places.
 */
#include "harness/boss_fight.hpp"
#include "support/field.hpp"

namespace murk {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

constexpr Vec far_corner{1500, 700};

/// The boss alone, in the given form, well away from the player.
struct Duel : BossFight {
    // The base class has the boss in the arena before this body runs, and the lines below need it
    // there. boss() is asked again each time and not kept, as it gives null once the boss is dead.
    explicit Duel(Kind form, int level = 6, Vec at = {600, 371}) : BossFight{Mode::no_escape, level} {
        dismiss_escort().stand_at(far_corner);
        boss()->position = at;
        boss()->change_into(form);
    }
};

TEST(Boss1, WalksThrowsChargesAndFetchesItsMace) {
    for (const Device device : {Device::windows, Device::android}) {
        SCOPED_TRACE(testing::Message{} << device);
        BossFight fight{Mode::no_escape, 6, {.device = device}};
        fight.dismiss_escort().stand_at({1300, 700});

        // Walking ends at a varying time, so a range is checked here, while the 22 frames from the
        // throw form to the mace are fixed. The later walks are shorter, 100 to 240 frames, since
        // the first includes the entrance.
        EXPECT_THAT(fight.endure_until(Kind::obj_Boss_throw), AllOf(Ge(350), Le(490)));
        EXPECT_GT(fight.boss()->position.y, 300);
        EXPECT_EQ(fight.endure_until(Kind::obj_mace), 22);
        fight.endure_until(Kind::obj_Boss_stand);
        EXPECT_TRUE(fight.host.audio.is_playing(Sound::snd_bossbreathe));
        EXPECT_THAT(fight.endure_until(Kind::obj_Boss_run), AllOf(Ge(100), Le(200)));
        EXPECT_FALSE(fight.host.audio.is_playing(Sound::snd_bossbreathe));
        EXPECT_TRUE(fight.exists(Kind::objmace_lay));

        // The charge ends in a heavy shake. By the next throw the rumble must be back at 0, or the
        // gamepad would keep shaking.
        fight.endure_until(Kind::obj_Boss_pickup);
        EXPECT_EQ(fight.state().shakenow, Shake::heavy);
        EXPECT_TRUE(fight.exists(Kind::obj_boss_yellow) && fight.exists(Kind::obj_boss_white));
        fight.endure_until(Kind::obj_Boss);
        EXPECT_FALSE(fight.exists(Kind::objmace_lay));
        EXPECT_THAT(fight.endure_until(Kind::obj_Boss_throw), AllOf(Ge(100), Le(240)));
        EXPECT_EQ(fight.host.controls.rumble_level, 0);
    }
}

TEST(Boss1, ChargesFasterInLaterFights) {
    // The speed rises from 9 to 15 to 18 and then stays, so level 46 is no faster than level 16.
    for (const auto& [level, speed] : {std::pair{6, 9}, {11, 15}, {16, 18}, {46, 18}})
        EXPECT_EQ(Duel(Kind::obj_Boss_run, level).boss()->speed, speed) << level;
}

TEST(Boss1, DamageDependsOnWeaponFormAndLevel) {
    // The damage columns belong to the entries of levels: a pistol shot takes 1.6 at level 6, 0.5
    // at 11 and 0.35 at 21.
    struct Case {
        Kind weapon;
        Kind form;
        std::array<double, 3> damage;
        int score;
    };
    constexpr int levels[]{6, 11, 21};
    constexpr Case cases[]{
        {Kind::obj_bullet_pistol, Kind::obj_Boss, {1.6, 0.5, 0.35}, 10},
        {Kind::obj_bullet_shot, Kind::obj_Boss, {1.6, 0.5, 0.35}, 10},
        {Kind::obj_bullet_assult, Kind::obj_Boss, {0.6, 0.3, 0.2}, 10},
        {Kind::obj_bullet_ray, Kind::obj_Boss, {0.15, 0.1, 0.08}, 10},
        {Kind::flameobj, Kind::obj_Boss, {0.011, 0.008, 0.006}, 1},
        {Kind::pist_flare, Kind::obj_Boss, {1, 1, 1}, 0},
        {Kind::canhitbox, Kind::obj_Boss, {2.1, 1.5, 1.5}, 0},
        {Kind::obj_bullet_pistol, Kind::obj_Boss_stand, {0.5, 0.5, 0.5}, 10},
        {Kind::obj_bullet_assult, Kind::obj_Boss_throw, {0.3, 0.3, 0.3}, 10},
        {Kind::flameobj, Kind::obj_Boss_pickup, {0.011, 0.008, 0.008}, 1},
        {Kind::obj_bullet_shot, Kind::obj_Boss_run, {0, 0, 0}, 0},
        {Kind::canhitbox, Kind::obj_Boss_run, {2.1, 1.5, 1.5}, 0},
        {Kind::canhitbox, Kind::obj_Boss_hurt, {0, 0, 0}, 0},
    };
    // A gun whose shot has no row in the table fails here, so a new gun needs its damage against
    // this boss written down.
    expect_a_case_for_every_gun(cases, by_its_shot(&Case::weapon));
    for (const Case& hit : cases)
        for (std::size_t column = 0; column < hit.damage.size(); ++column) {
            SCOPED_TRACE(testing::Message{} << hit.weapon << " on " << hit.form << " at " << levels[column]);
            Duel duel{hit.form, levels[column]};
            const State before = duel.state();
            // The shot starts on top of the boss and moves by 1, so it hits in the one frame that
            // is run. Health and score are compared with the copy of the state taken just before.
            duel.spawn(hit.weapon, duel.boss()->position).move(Heading::right, 1);
            duel.endure(1);
            EXPECT_NEAR(before.boss1health - duel.state().boss1health, hit.damage[column], 1e-9);
            EXPECT_EQ(duel.state().levelscore - before.levelscore, hit.score);
        }
}

TEST(Boss1, PelletsHoldItStillUnlessABulletFollows) {
    // The empty optional stands for pellets alone. Each volley takes 8 frames, and five in a row
    // must renew the hold without a single step between them.
    for (const std::optional<Kind> bullet : {std::optional<Kind>{}, std::optional{Kind::obj_bullet_pistol},
                                             std::optional{Kind::obj_bullet_assult}}) {
        Duel duel{Kind::obj_Boss};
        const Vec start = duel.boss()->position;
        for (int volley = 0; volley < 5; ++volley) {
            duel.spawn(Kind::obj_bullet_shot, duel.boss()->position).move(Heading::right, 1);
            duel.endure(1);
            // The bullet lands one frame after the pellets and sets the boss free again.
            if (bullet) duel.spawn(*bullet, duel.boss()->position).move(Heading::right, 1);
            duel.endure(7);
        }
        EXPECT_EQ(duel.boss()->position != start, bullet.has_value()) << bullet.value_or(Kind::obj_Boss);
    }
}

TEST(Boss1, AMaceThrownOutOfADoorwayComesBackAndHitsIt) {
    struct Case {
        int level;
        double boss_x;
        double heading;
        double health_left;
    };
    // The boss throws towards the nearer side, and the mace leaves through that doorway and comes
    // back at it. Starting from 100, the hit takes 34 health at level 6 and 20 at level 11.
    for (const Case toss : {Case{6, 400, Heading::left, 66}, {11, 1300, Heading::right, 80}}) {
        Duel duel{Kind::obj_Boss_throw, toss.level, {toss.boss_x, 371}};
        duel.boss()->angle = toss.heading;
        duel.endure_until(Kind::obj_Boss_hurt, 130);
        EXPECT_EQ(duel.state().boss1health, toss.health_left);
        EXPECT_FALSE(duel.host.audio.is_playing(Sound::snd_bossbreathe));
        EXPECT_FALSE(duel.exists(Kind::macefade));
        // After 15 frames of hurt the boss walks again at once, because it has no way to go for
        // the mace.
        EXPECT_EQ(duel.endure_until(Kind::obj_Boss), 15) << "the mace lies at its feet";
    }
}

TEST(Boss1, AReturningMacePassesOtherFormsThenLiesAndFades) {
    // The boss stands in the mace's path in its walking form, so the mace must pass over it and
    // take nothing from the 100 health.
    Duel duel{Kind::obj_Boss, 6, {200, 371}};
    duel.spawn(Kind::mace_comin_l, {-150, 371});
    duel.endure_until(Kind::objmace_lay);
    EXPECT_THAT(duel.the(Kind::objmace_lay).position, is_near({725, 371}, 20));
    EXPECT_EQ(duel.state().boss1health, 100);
    // With the boss gone nobody can pick the mace up, so its full time on the floor can be
    // measured.
    duel.boss()->destroy();
    EXPECT_NEAR(duel.endure_until([&] { return !duel.exists(Kind::objmace_lay); }), 850, 1);
}

TEST(Boss1, NeverWaitsForAMaceThatIsGone) {
    // With no mace at all the pickup form gives up after 40 frames.
    Duel without{Kind::obj_Boss_pickup};
    EXPECT_EQ(without.endure_until(Kind::obj_Boss), 40);
    EXPECT_LE(without.endure_until(Kind::obj_Boss_throw), 240);

    Duel too_late{Kind::obj_Boss_pickup};
    too_late.spawn(Kind::objmace_lay, {1400, 200});
    // After 60 frames the boss is still on its way to the far mace. When that vanishes it must
    // change form in the next frame and stop, or it would slide on at its pickup speed.
    too_late.endure(60).destroy_all(Kind::objmace_lay);
    EXPECT_EQ(too_late.endure_until(Kind::obj_Boss), 1);
    EXPECT_EQ(too_late.boss()->speed, 0);
}

TEST(Boss1, WaitsForAMaceThatIsStillFlying) {
    Duel duel{Kind::obj_Boss_pickup, 6, {600, 700}};
    duel.spawn(Kind::mace_comin_r, {1700, 371});
    // More than 100 frames shows that a flying mace counts as present; otherwise the boss would
    // give up at 40 as in the test above.
    EXPECT_GT(duel.endure_until(Kind::obj_Boss), 100);
    EXPECT_FALSE(duel.exists(Kind::objmace_lay));
}

TEST(Boss1, DiesInAnyFormAndLetsTheNextWaveCome) {
    for (const Kind form : {Kind::obj_Boss, Kind::obj_Boss_throw, Kind::obj_Boss_stand, Kind::obj_Boss_run,
                            Kind::obj_Boss_hurt, Kind::obj_Boss_pickup}) {
        SCOPED_TRACE(testing::Message{} << form);
        Duel duel{form};
        // Death comes below 1 and not at 0: the boss survives two frames with exactly 1 health and
        // falls at 0.9.
        duel.state().boss1health = 1;
        ASSERT_NE(duel.endure(2).boss(), nullptr);

        const double score = duel.state().levelscore;
        // Counted before the kill, because bones may already lie in the arena and just the two new
        // ones matter.
        const int bones = duel.count(Kind::objbonedrop2);
        duel.state().boss1health = 0.9;
        EXPECT_EQ(duel.endure(1).boss(), nullptr);
        EXPECT_EQ(duel.count(Kind::bdead_5), 1);
        EXPECT_EQ(duel.count(Kind::objbonedrop2), bones + 2);
        // A deadmace is left just by the two forms that still carry the mace; in the other four it
        // must not appear a second time.
        EXPECT_EQ(duel.exists(Kind::deadmace), form == Kind::obj_Boss || form == Kind::obj_Boss_throw);
        EXPECT_EQ(duel.state().levelscore, score);
        EXPECT_LT(duel.endure_until([&] { return duel.state().level == 7; }), 90);
    }
}

TEST(Boss1, KilledInMidChargeLeavesTheViewAtRest) {
    Duel duel{Kind::obj_Boss_run};
    // The charge is what started this tremor. The boss dies before the charge can end it, so the
    // death has to.
    ASSERT_EQ(duel.endure(5).state().shakenow, Shake::tremor);
    duel.tap(Key::space);
    EXPECT_EQ(duel.boss(), nullptr);
    EXPECT_EQ(duel.state().shakenow, Shake::none);
}

TEST(Boss1, FallsToThePistolAlone) {
    Duel duel{Kind::obj_Boss};
    duel.hold_at(duel.boss()->position);
    duel.endure_until(
        [&] {
            // The aim follows the boss every frame. The check is needed because this also runs in
            // the frame in which the boss has just died.
            if (const Instance* boss = duel.boss()) duel.point_at(boss->position);
            return duel.exists(Kind::bdead_1);
        },
        60 * frames_per_second);
    EXPECT_FALSE(duel.state().thereisboss);
}

TEST(Boss1, ChangingFormAsItDiesLeavesOneCorpse) {
    Duel duel{Kind::obj_Boss_hurt};
    // The hurt form lasts 15 frames, so after 14 the change of form and the death fall due
    // together. If both ran their ending there would be two corpses and two sounds.
    duel.endure(14).state().boss1health = 0;
    duel.endure(5);
    EXPECT_EQ(duel.count(Kind::bdead_5), 1);
    EXPECT_EQ(duel.times_played(Sound::snd_bossdead), 1);
}

// Corners, the gate and both doorways are where a charge or a mace could slip out of the arena.
TEST(LongBoss1, KeepsCyclingWhereverThePlayerFlees) {
    // Some of these places have an x below 0 or above 1700, so the boss is also lured towards the
    // doorways from outside the arena.
    constexpr Vec refuges[]{{45, 45},    {1661, 45}, {45, 795},  {1661, 795}, {853, 45},
                            {853, 795},  {853, 420}, {-30, 371}, {1736, 371}, {-150, 315},
                            {1856, 427}, {10, 425},  {1696, 315}};
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        // Even seeds play the slow charge of level 6 (speed 9) and odd ones the fast charge of
        // level 16 (speed 18).
        BossFight fight{Mode::no_escape, seed % 2 == 0 ? 6 : 16, {.seed = seed}};
        fight.dismiss_escort();
        // The player's moves have their own generator, so they can be repeated from the seed and
        // do not use up the fight's random numbers.
        Random whim{seed};
        for (int cycle = 0; cycle < 8; ++cycle)
            for (const Kind next : {Kind::obj_Boss_stand, Kind::obj_Boss}) {
                if (whim.one_in(2)) fight.stand_at(whim.pick(refuges));
                // Refilled in every half cycle, so that returning maces cannot kill the boss
                // before the eight cycles are over.
                fight.state().boss1health = 100;
                // A boss that gets stuck shows up as the exception endure_until raises when 900
                // frames are not enough.
                ASSERT_NO_THROW(fight.endure_until(next, 900)) << "at " << fight.boss()->position;
                // Back in its walking form the boss must have its mace; one still on the floor
                // would mean it left without it.
                ASSERT_FALSE(next == Kind::obj_Boss && fight.exists(Kind::objmace_lay));
            }
    }
}

} // namespace
} // namespace murk
