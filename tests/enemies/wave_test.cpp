/*
 * Steps a simulated field frame by frame to check when a wave comes, which zombies it brings and
 * what holds the next one back. Most wave tests place a generator at muster, let start_wave bring
 * the level wanted, and read the counts in the very frame of the spawn. Where a wave must stay
 * open, clear empties the field, and the frames that follow show whether a later group or a boss
 * still holds it.
 */
#include "support/field.hpp"

#include <set>

namespace murk {
namespace {

using enum Kind;
using testing::Message;

constexpr Vec muster{703, -420};

/// Runs up to the frame in which the wave of that `level` is spawned.
void start_wave(Field& field, int level) {
    // The generator raises the level itself as it spawns, so the level is set one below: for wave
    // 5 it is set to 4, and the wait ends in the frame that makes it 5.
    field.state().level = level - 1;
    field.run_until([&] { return field.state().level == level; });
}

void clear(Field& field) {
    field.destroy_all(zombies);
}

TEST(Waves, AreAnnouncedThenSpawnedAndFollowOnceTheFieldIsClear) {
    Field field{{.more = {{levelgenerator1, muster}}}};
    EXPECT_EQ(field.run_until([&] { return field.exists(showlevelwave); }), 30);
    EXPECT_EQ(field.count(siren3), 6);
    // The 50 frames count on from the banner, so the first walker comes 80 frames after the start.
    // The level is 2 by then, while the banner shows 1.
    EXPECT_EQ(field.run_until([&] { return field.exists(zombiewalker); }), 50);
    EXPECT_EQ(field.state().level, 2);
    EXPECT_TRUE(field.shows("Wave") && field.shows("1"));
    EXPECT_TRUE(field.host.audio.is_playing(Sound::zombsiren));

    field.run(150);
    for (const Kind gone : {siren1, siren2, siren3, showlevelwave})
        EXPECT_FALSE(field.exists(gone)) << gone;
    EXPECT_FALSE(field.host.audio.is_playing(Sound::zombsiren));
    EXPECT_EQ(field.times_played(Sound::a6) + field.times_played(Sound::a9) + field.times_played(Sound::a10),
              1);

    clear(field);
    // A living zombiepacifist does not hold the wave open: the next comes 81 frames after the
    // others are gone.
    field.add(zombiepacifist);
    EXPECT_EQ(field.run_until([&] { return field.state().level == 3; }), 81);
}

// Each count names its kind, and every zombie that no column names must be absent, so that a band that
// takes the place of another kind fails naming both.
TEST(Waves, FollowTheirTables) {
    // No true count is negative, so -1 can mark a column whose number may vary.
    constexpr int five_to_seven = -1;
    // A kind's place here is its index into counts, so both must keep one order.
    constexpr Kind counted[]{zombiewalker, zombiewalker2, zombiewalker_big, zombiemouse, zombiemouse2};
    constexpr struct {
        Kind generator;
        int level, bonus;
        int counts[std::size(counted)];
    } cases[]{
        // clang-format off
        //                         walker walker2 big        mouse mouse2
        {levelgenerator1, 2,  0,    {10,  0,      0,         0,    0}},
        {levelgenerator1, 4,  1500, {20,  0,      0,         0,    0}},
        {levelgenerator1, 5,  5000, {13,  0,      0,         0,    0}},
        {levelgenerator1, 9,  1500, {23,  0,      3,         8,    0}},
        {levelgenerator1, 20, 5000, {50,  0,  five_to_seven, 15,   0}},
        {levelgenerator1, 25, 1500, {63,  0,  five_to_seven, 15,   0}},
        {levelgenerator1, 27, 1500, {81,  0,  five_to_seven, 15,   0}},
        {levelgenerator1, 40, 1500, {140, 0,  five_to_seven, 15,   0}},
        {levelgenerator1, 51, 1500, {255, 0,  five_to_seven, 15,   0}},
        {levelgenerator3, 3,  1500, {0,   15,     0,         0,    0}},
        {levelgenerator3, 8,  1500, {0,   20,     3,         0,    5}},
        {levelgenerator3, 10, 5000, {0,   20,     4,         0,    10}},
        {levelgenerator3, 22, 1500, {55,  0,  five_to_seven, 0,    15}},
        {levelgenerator3, 42, 1500, {210, 0,  five_to_seven, 0,    15}},
        // clang-format on
    };
    for (const auto& [generator, level, bonus, counts] : cases) {
        SCOPED_TRACE(Message{} << generator << " at level " << level);
        Field field{{.more = {{generator, muster}}}};
        start_wave(field, level);
        // Read in the spawning frame, before anything is killed. The bonus is 5000 at levels 5, 10
        // and 20 but 1500 at 25 and 40, so not each multiple of five pays the larger one.
        EXPECT_EQ(field.state().levelscore, bonus);
        for (const Kind zombie : field.world().kinds().members(zombies)) {
            const auto column = std::ranges::find(counted, zombie) - std::begin(counted);
            const int count = column < std::ssize(counted) ? counts[column] : 0;
            // The last argument is the tolerance, with true taken as 1: five_to_seven accepts 6
            // give or take 1, while a plain 13 accepts 13 alone.
            EXPECT_NEAR(field.count(zombie), count == five_to_seven ? 6 : count, count == five_to_seven)
                << "the count of " << zombie;
        }
    }
}

// The wave tables name their kinds: a zombie that none of them names never comes.
TEST(Waves, BringEveryZombie) {
    std::set<Kind> brought;
    const auto note = [&](Field& field) {
        for (const Kind zombie : field.world().kinds().members(zombies))
            if (field.exists(zombie)) brought.insert(zombie);
    };
    // Past the last boss, and past the last band of either mode's table.
    constexpr int last_level = 50;
    for (const Kind generator : {levelgenerator1, levelgenerator3})
        for (int level = 2; level <= last_level; ++level) {
            Field field{{.more = {{generator, muster}}}};
            // The wait stops in the spawning frame and note looks just once, so a kind that came
            // only in a wave's later group would count as missing.
            start_wave(field, level);
            note(field);
        }
    Field pacifism{{.more = {{levelgenerator2, muster}}}};
    pacifism.run(200);
    note(pacifism);

    for (const Kind zombie : pacifism.world().kinds().members(zombies))
        EXPECT_TRUE(brought.contains(zombie)) << zombie << " comes in no wave";
}

TEST(Waves, StayOpenUntilTheSecondGroupIsOut) {
    constexpr struct {
        Kind generator;
        int level, delay;
        Kind kind;
        int count;
    } cases[]{{levelgenerator1, 5, 200, zombiewalker, 13}, {levelgenerator3, 22, 300, zombiewalker2, 55}};
    for (const auto& [generator, level, delay, kind, count] : cases) {
        Field field{{.more = {{generator, muster}}}};
        start_wave(field, level);
        // Emptied at once, the field would bring the next wave after 81 frames if nothing more
        // were due; the level must wait for the second group instead.
        clear(field);
        // At level 5 the second group repeats the 13 walkers of the first. At level 22 the first
        // is 55 zombiewalker, the second 55 zombiewalker2.
        EXPECT_EQ(field.run_until([&] { return field.exists(kind); }), delay);
        EXPECT_EQ(field.count(kind), count);
        EXPECT_EQ(field.run(100).state().level, level);
    }
}

TEST(Waves, BringABossWithItsExtrasAndWaitForIt) {
    constexpr struct {
        Kind generator, boss;
        int level, fewest_big, most_big, mice, mice2;
    } cases[]{
        {levelgenerator1, obj_Boss, 6, 0, 0, 0, 0},
        {levelgenerator1, obj_Boss, 46, 8, 8, 30, 0},
        {levelgenerator3, boss2_shield, 21, 3, 3, 0, 12},
        {levelgenerator3, boss2_shield, 26, 9, 11, 15, 15},
    };
    for (const auto& [generator, boss, level, fewest_big, most_big, mice, mice2] : cases) {
        SCOPED_TRACE(Message{} << generator << " at level " << level);
        Field field{{.more = {{generator, muster}, {obj_gohamham, {854, 260}}}}};
        start_wave(field, level);
        EXPECT_THAT(field.count(zombiewalker_big),
                    testing::AllOf(testing::Ge(fewest_big), testing::Le(most_big)));
        EXPECT_EQ(field.count(zombiemouse), mice);
        EXPECT_EQ(field.count(zombiemouse2), mice2);
        EXPECT_EQ(field.times_played(Sound::snd_bosswave), 0);

        // The extras are cleared before each of 150 frames, well past the 81 that a finished wave
        // takes to be followed, so only the boss can be what keeps the level.
        for (int frame = 0; frame < 150; ++frame, field.run())
            clear(field);
        EXPECT_TRUE(field.exists(boss));
        EXPECT_EQ(field.state().level, level);
        // The comparison serves as the expected count: one playing at level 6, none at 21, 26 or
        // 46.
        EXPECT_EQ(field.times_played(Sound::snd_bosswave), level == 6);
    }
}

TEST(WaveBanner, NamesTheWaveOrPacifismInEveryPlayRoom) {
    for (const Device device : {Device::windows, Device::android})
        for (const Mode mode : {Mode::no_escape, Mode::cornered, Mode::pacifism}) {
            Play play{{}, play_room(mode, device), {.device = device}};
            // The first test counts 30 frames to the banner and 80 to the spawn, so 70 falls while
            // the banner is up.
            play.run(70);
            EXPECT_EQ(play.shows("Wave"), mode != Mode::pacifism) << play.room();
            EXPECT_EQ(play.shows("Pacifism"), mode == Mode::pacifism) << play.room();
        }
}

TEST(Pacifism, AddsAZombieALevelAndAHundredPointsEverySecond) {
    Field field{{.more = {{levelgenerator2, muster}}}};
    // One frame short of five seconds at 60 frames each: the fifth zombie must come in frame 300
    // and not before. Five additions take the level from 1 to 6 and the score to 500.
    field.run(5 * 60 - 1);
    EXPECT_EQ(field.count(zombiepacifist), 4);
    field.run();
    EXPECT_EQ(field.count(zombiepacifist), 5);
    EXPECT_EQ(field.state().level, 6);
    EXPECT_EQ(field.state().levelscore, 500);
    EXPECT_EQ(field.times_played(Sound::zombsiren), 2);
}

TEST(MouseTrickle, RunsOnlyWhileOneOfCorneredsWalkersLives) {
    Field field{{.more = {{mousemaker3, {-400, 321}}}}};
    EXPECT_FALSE(field.run(600).exists(zombiemouse2));
    field.add(zombiewalker2);
    // The result of the wait goes unchecked, since the count below fails if no mouse has come.
    field.run_until([&] { return field.exists(zombiemouse2); }, 501);
    EXPECT_EQ(field.count(zombiemouse2), 1);
    // The square is 100 wide and high, with the maker's own position as its top left corner.
    EXPECT_TRUE((Rect{-400, 321, -300, 421}.contains(field.the(zombiemouse2).position)));
}

} // namespace
} // namespace murk
