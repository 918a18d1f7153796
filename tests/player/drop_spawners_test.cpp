#include "player/drops/drop_spawners.hpp"
#include "player/guns/arsenal.hpp"
#include "shell/mode.hpp"
#include "support/test.hpp"

namespace murk {
namespace {

constexpr Kind scattered[]{Kind::objakadrop,   Kind::objshotdrop,  Kind::objflamedrop, Kind::objspacedrop,
                           Kind::objspeeddrop, Kind::objroidsdrop, Kind::objammodrop,  Kind::objmoneydrop,
                           Kind::objbonedrop,  Kind::objnukedrop,  Kind::obj_cancan};

Play clock_alone(Room room) {
    return {{}, room, {.layout = RoomLayout{arena_size, no_sprite, {{Kind::totalscoreshow}}}}};
}

int count_scattered(Play& play) {
    int count = 0;
    for (const Kind kind : scattered)
        count += play.count(kind);
    return count;
}

TEST(DropSpawners, EachRoomHasItsOwnOddsWaitsAndArea) {
    constexpr int ticks = 20000;
    constexpr double nuke = 1.0 / 51;
    constexpr struct {
        Room room;
        double out_of;
        double tickets[9]; // In the order of `scattered`.
        double nuke_chance;
        double can_chance;
        int shortest_wait;
        int longest_wait;
        Rect area;
    } cases[]{
        {Room::playroom, 31, {5, 5, 3, 2, 4, 3, 3, 2}, nuke, 1.0 / 11, 120, 300, {0, 0, 1556, 680}},
        {Room::PlayroomPC, 31, {5, 5, 2, 2, 4, 3, 3, 2}, nuke, 1.0 / 11, 120, 300, {0, 0, 1556, 680}},
        // The second of a pair lies 100 px to the right, but never beyond the wall.
        {Room::playroom2, 37, {9, 6, 3, 2, 4, 4, 3, 2}, nuke, 0, 70, 300, {0, 0, 1678.1, 709}},
        {Room::Playroom2PC, 37, {9, 6, 3, 2, 4, 4, 3, 2}, nuke, 0, 70, 300, {0, 0, 1678.1, 709}},
        {Room::PacifistPC, 17, {0, 0, 0, 0, 5, 4, 0, 0, 3}, 0, 0, 1, 200, {0, 0, 1556, 680}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.room);
        Play play = clock_alone(expected.room);
        std::vector<int> waits;
        for (int tick = 0; tick < ticks; ++tick)
            waits.push_back(scatter_drops(play.the<Object>(Kind::totalscoreshow)).value());
        EXPECT_EQ(std::ranges::min(waits), expected.shortest_wait);
        EXPECT_EQ(std::ranges::max(waits), expected.longest_wait);

        const auto expect_chance = [&](Kind kind, double chance) {
            EXPECT_NEAR(play.count(kind), chance * ticks, 4 * std::sqrt(chance * ticks)) << kind;
        };
        for (std::size_t index = 0; index < std::size(expected.tickets); ++index)
            expect_chance(scattered[index], expected.tickets[index] / expected.out_of);
        expect_chance(Kind::objnukedrop, expected.nuke_chance);
        expect_chance(Kind::obj_cancan, expected.can_chance);

        Vec furthest;
        for (const Kind kind : scattered)
            play.world().each(kind, [&](const Instance& drop) {
                ASSERT_TRUE(expected.area.contains(drop.position)) << drop.position;
                furthest = {std::max(furthest.x, drop.position.x), std::max(furthest.y, drop.position.y)};
            });
        EXPECT_THAT(furthest, is_near({expected.area.right, expected.area.bottom}, 10));
        EXPECT_FALSE(play.exists(Kind::randomitem) || play.exists(Kind::randompowerup));

        // The lottery names its drops: a gun that it leaves out never lies on the floor of a run.
        if (mode_of(expected.room) != Mode::pacifism)
            for (const GunRow& row : every_gun()) {
                if (!row.drop) continue;
                EXPECT_GT(play.count(row.drop->kind), 0) << row.drop->kind << " is never drawn";
            }
    }
}

TEST(DropSpawners, TheClockStartsAfter200FramesAndRunsOnlyInThePlayRooms) {
    Play play = clock_alone(Room::PlayroomPC);
    EXPECT_EQ(count_scattered(play.run(198)), 0);
    play.run(3000);
    play.run_until([&] { return count_scattered(play) > 0; });

    Play tutorial = clock_alone(Room::tutPC);
    for (int check = 0; check < 5; ++check)
        EXPECT_EQ(count_scattered(tutorial.run(300)), 0);
}

} // namespace
} // namespace murk
