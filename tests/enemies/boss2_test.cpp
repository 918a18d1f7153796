#include "harness/boss_fight.hpp"
#include "support/field.hpp"

#include <limits>

namespace murk {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

constexpr Vec middle{853, 420};
constexpr Vec cornered{120, 650};

/// The boss alone in the middle, facing right, with its health settled and its parts about it.
struct Duel : BossFight {
    explicit Duel(int level = 6, double statdamage = 1)
        : BossFight{Mode::cornered, level, {}, {.statdamage = statdamage}} {
        dismiss_escort().stand_at({1600, middle.y}).endure(5);
        boss()->position = middle;
        boss()->angle = Heading::right;
        endure(1);
    }
};

TEST(Boss2, ChasesAndFiresBurstsInTurn) {
    BossFight fight{Mode::cornered};
    fight.dismiss_escort().stand_at({900, 600});
    EXPECT_THAT(fight.endure_until(Kind::Boss2_shooting2), AllOf(Ge(200), Le(600)));
    EXPECT_EQ(fight.state().boss2health, 100);

    const double first_angle = fight.boss()->angle;
    fight.endure_until(Kind::obj_bullet_boss2);
    const Instance& boss = *fight.boss();
    const Instance& bullet = fight.the(Kind::obj_bullet_boss2);
    EXPECT_THAT(bullet.position, is_near(boss.position + along(boss.angle + 30.47, 197.23), 0.1));
    EXPECT_THAT(bullet.velocity(), is_near(along(boss.angle, 50)));

    fight.endure(190);
    EXPECT_NEAR(std::abs(fight.boss()->angle - first_angle), 195, 1);
    EXPECT_EQ(fight.endure_until(Kind::obj_Boss2), 5);
    EXPECT_EQ(fight.times_played(Sound::b2_shot1) + fight.times_played(Sound::b2_shot2) +
                  fight.times_played(Sound::b2_shot3),
              14);
    EXPECT_EQ(fight.count(Kind::boss2_shield), 2);
}

TEST(Boss2, RakesACorneredPlayerThenSpinsInTheMiddle) {
    for (const Device device : {Device::windows, Device::android}) {
        SCOPED_TRACE(testing::Message{} << device);
        BossFight fight{Mode::cornered, 6, {.device = device}};
        fight.dismiss_escort().stand_at(cornered);
        fight.endure_until(Kind::Boss2_shooting);

        bool was_hit = false;
        for (int frame = 0; frame < 200; ++frame)
            was_hit |= fight.endure(1).state().health < 99;
        EXPECT_TRUE(was_hit);
        ASSERT_TRUE(fight.exists(Kind::Boss2_tomiddle));

        fight.endure_until(Kind::obj_Boss2_bash);
        EXPECT_EQ(fight.endure_until(Kind::smallcyclone), 30);
        EXPECT_EQ(fight.endure_until(Kind::obj_smokecloud_l), 171);
        EXPECT_EQ(fight.endure_until(Kind::obj_Boss2), 30);
        EXPECT_THAT(fight.boss()->position, is_near(middle, 150));
        EXPECT_FALSE(fight.exists(Kind::obj_cyclone) || fight.exists(Kind::obj_bossspinning_hit));
        EXPECT_FALSE(fight.host.audio.is_playing(Sound::spinning_boss2));
    }
}

TEST(Boss2, DamageDependsOnWeaponLevelAndTheDamageStat) {
    constexpr int levels[]{6, 11, 16};
    constexpr std::pair<Kind, std::array<double, 3>> cases[]{
        {Kind::obj_bullet_pistol, {1, 0.5, 0.35}},
        {Kind::obj_bullet_shot, {2, 1, 0.7}},
        {Kind::obj_bullet_assult, {1.2, 0.8, 0.6}},
        {Kind::obj_bullet_ray, {3.5, 2, 1.3}},
        {Kind::shotgun_hit, {2, 1.5, 1}},
        {Kind::flameobj, {0.02, 0.01, 0.007}},
        {Kind::canhitbox, {0, 0, 0}},
    };
    expect_a_case_for_every_gun(cases, by_its_shot(&std::pair<Kind, std::array<double, 3>>::first));
    for (const auto& [weapon, damage] : cases)
        for (std::size_t column = 0; column < damage.size(); ++column) {
            Duel duel{levels[column], 1.5};
            duel.spawn(weapon, middle - Vec{95, 0}).move(Heading::right, 1);
            EXPECT_NEAR(100 - duel.endure(1).state().boss2health, 1.5 * damage[column], 1e-9)
                << weapon << " at " << levels[column];
        }
}

TEST(Boss2, OnlyShotsFromBehindGetPastItsShield) {
    for (const auto& [weapon, speed] : {std::pair{Kind::obj_bullet_pistol, 50}, {Kind::obj_bullet_shot, 100}})
        for (const double side : {-45, 0, 45, 135, 180, 225})
            for (const double range : {250, 275, 300, 325}) {
                Duel duel;
                duel.spawn(weapon, middle + along(side, range)).move(side + 180, speed);
                EXPECT_EQ(duel.endure(6).state().boss2health<100, side> 90)
                    << weapon << " from " << side << " degrees, " << range << " px";
            }
}

/// A shot that crosses the boss at right angles, from 175 px off, `offset` px ahead of its centre.
struct Crossing {
    Kind shot;
    double speed;
    double facing;
    double offset;
};

/// Which of the shield and the open back stand at the boss; any other stands far off.
enum class Parts { both, shield, back, neither };

/// The frames, counted from 1, in which the boss lost health, and the one by whose end the shot was gone.
struct Flight {
    std::vector<int> harms;
    int end = 0;
};

/// The boss's parts stand still, so that only the shot moves.
Flight fly(const Crossing& crossing, Parts parts) {
    constexpr Vec far_off{60, 60};
    Duel duel;
    const auto place = [&](Kind part, bool is_there) {
        duel.world().each(part, [&](Instance& mask) {
            mask.position = is_there ? middle : far_off;
            mask.angle = crossing.facing;
        });
    };
    const auto hold = [&] {
        place(Kind::boss2_shield, parts == Parts::both || parts == Parts::shield);
        place(Kind::boss2_objhitbox, parts == Parts::both || parts == Parts::back);
    };
    hold();
    const Vec start = middle + along(crossing.facing, crossing.offset) + along(crossing.facing - 90, 175);
    duel.spawn(crossing.shot, start).move(crossing.facing + 90, crossing.speed);
    Flight flight;
    for (int frame = 1; flight.end == 0; ++frame) {
        const double health = duel.state().boss2health;
        hold();
        duel.endure(1);
        if (duel.state().boss2health < health) flight.harms.push_back(frame);
        if (!duel.exists(crossing.shot) || frame == 60) flight.end = frame;
    }
    return flight;
}

// A shot that the shield stops does no harm in that frame, even where the open back lies nearer on its
// way; in the frames before, in which it touches the back alone, it hurts the back as if no shield stood
// there. The shield alone shows the frame in which the shot first touches it, the back alone the harm
// that the shot does on its way.
TEST(Boss2, ItsShieldCoversTheBackInTheFrameAShotTouchesBoth) {
    constexpr std::pair<Kind, double> shots[]{{Kind::obj_bullet_pistol, 50},
                                              {Kind::obj_bullet_shot, 100},
                                              {Kind::obj_bullet_assult, 50},
                                              {Kind::obj_bullet_ray, 50},
                                              {Kind::flameobj, 10}};
    expect_a_case_for_every_gun(shots, by_its_shot(&std::pair<Kind, double>::first));
    for (const auto& [shot, speed] : shots) {
        const int lifetime = fly({shot, speed, 0, 0}, Parts::neither).end;
        for (const double facing : {0, 100, 225})
            for (double offset = -60; offset <= 60; offset += 4) {
                const Crossing crossing{shot, speed, facing, offset};
                const int gone = fly(crossing, Parts::shield).end;
                const int glances = gone < lifetime ? gone : std::numeric_limits<int>::max();
                std::vector<int> unshielded = fly(crossing, Parts::back).harms;
                std::erase_if(unshielded, [&](int frame) { return frame >= glances; });
                EXPECT_EQ(fly(crossing, Parts::both).harms, unshielded)
                    << shot << " facing " << facing << ", " << offset
                    << " px along, gone from the shield alone in frame " << gone;
            }
    }
}

TEST(Boss2, FallsToAPistolFiredAtItsBack) {
    Duel duel;
    duel.stand_at(middle - Vec{350, 0}).hold_at(middle);
    duel.endure_until(
        [&] {
            if (Instance* boss = duel.boss()) {
                boss->position = middle;
                boss->angle = Heading::right;
            }
            return duel.exists(Kind::b2dead_1);
        },
        60 * frames_per_second);
    EXPECT_FALSE(duel.exists(Kind::boss2_drop_init));
}

TEST(Boss2, DiesOnceEvenInTheMiddleOfItsSpin) {
    for (const Kind form : {Kind::Boss2_tocorner, Kind::Boss2_shooting, Kind::obj_bossspinning_hit}) {
        SCOPED_TRACE(testing::Message{} << form);
        Duel duel;
        duel.endure_until(Kind::Boss2_shooting2);
        duel.stand_at(cornered).endure_until(form);
        ASSERT_GT(duel.count(Kind::boss2_shield), 1);

        duel.state().boss2health = 0.9;
        EXPECT_EQ(duel.endure(1).boss(), nullptr);
        EXPECT_FALSE(duel.exists(Kind::smallcyclone) || duel.exists(Kind::boss2_objhitbox));
        EXPECT_FALSE(duel.host.audio.is_playing(Sound::spinning_boss2));
        EXPECT_EQ(duel.endure(60).state().shakenow, Shake::none);

        duel.endure(240);
        EXPECT_EQ(duel.count(Kind::b2dead_1), 1);
        EXPECT_EQ(duel.state().level, 7);
    }
}

TEST(Boss2, ItsSpinKillsWalkersAndThrowsTheFasterOnesOut) {
    Duel duel;
    duel.boss()->change_into(Kind::obj_Boss2_bash);
    duel.endure(100);
    const Vec beside = duel.boss()->position + Vec{100, 0};
    duel.spawn(Kind::zombiewalker, beside);
    const Instance& thrown = duel.spawn(Kind::zombiewalker2, beside + Vec{0, 80});
    duel.endure(1);
    EXPECT_FALSE(duel.exists(Kind::zombiewalker));
    EXPECT_GT(length(thrown.position - duel.boss()->position), 200);
}

// From any start it must find its way round the pits, also while a pit has set it drifting.
TEST(LongBoss2, ReachesBothMarkersFromAnywhere) {
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
        SCOPED_TRACE(seed);
        BossFight fight{Mode::cornered, 6, {.seed = seed}};
        Random whim{seed};
        const auto anywhere_up_to = [&](double x) { return Vec{whim.real(45, x), whim.real(45, 795)}; };
        fight.dismiss_escort().stand_at(anywhere_up_to(1660)).boss()->position = anywhere_up_to(1660);
        fight.endure(whim.whole(300));
        for (int cycle = 0; cycle < 2; ++cycle) {
            fight.stand_at(anywhere_up_to(390));
            for (const Kind next : {Kind::Boss2_shooting, Kind::obj_Boss2_bash})
                ASSERT_NO_THROW(fight.endure_until(next, 1500)) << "at " << fight.boss()->position;
        }
    }
}

} // namespace
} // namespace murk
