#include "player/drops/drop_spawners.hpp"
#include "player/guns/arsenal.hpp"
#include "shell/mode.hpp"
#include "support/test.hpp"

#include <sstream>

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

/// What one draw brings: a letter for each drop, in the order of `scattered`, or '.' for none.
std::string draw(Play& play, Kind spawner) {
    constexpr std::string_view letters = "asfrpdmgb";
    std::vector<int> before;
    for (const Kind kind : scattered)
        before.push_back(play.count(kind));
    play.spawn(spawner, {800, 400});
    std::string brought;
    for (std::size_t index = 0; index < letters.size(); ++index)
        if (play.count(scattered[index]) > before[index]) brought += letters[index];
    return brought.empty() ? "." : brought;
}

// A draw picks one ticket of them all, counted in the order of the prizes: a prize put among the others,
// or given tickets on top, changes what the later draws bring. A new one goes last but for the empty
// prize and takes its tickets from it, and so may only turn a draw that brought nothing.
TEST(DropSpawners, EachDrawBringsWhatItAlwaysHas) {
    const struct {
        Room room;
        Kind spawner;
        std::string_view draws;
    } cases[]{
        {Room::playroom, Kind::randomitem,
         "r f a a m p d f s p a a a d a a m p m s s . f s m f m a p m s s f . s g . d p a"},
        {Room::PlayroomPC, Kind::randomitem,
         "p r a a g p d f s p a a a m a a g p m s s . r s m f m a p g s s r . s . . d d a"},
        {Room::Playroom2PC, Kind::randomitem,
         "r f a a fm d m s s d a a a g a a fm p ap s a . f s g s ap a p rd s s f . s . . m d a"},
        {Room::PacifistPC, Kind::randompowerup,
         ". b . . . p b b b . b p p . . p d p p . p . d . d d . . . . . p b b p p . d . d"},
    };
    for (const auto& [room, spawner, draws] : cases) {
        SCOPED_TRACE(room);
        Play play = clock_alone(room);
        std::istringstream expected{std::string{draws}};
        std::string was;
        for (int number = 1; expected >> was; ++number) {
            const std::string brought = draw(play, spawner);
            if (was == ".") continue;
            EXPECT_EQ(brought, was) << "draw " << number << " brings another prize: a new one goes last but "
                                    << "for the empty one, with tickets of the empty one's";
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
