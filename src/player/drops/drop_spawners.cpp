/*
 * Decides what falls into the arena, and when. The drop clock calls `scatter_drops`, which places
 * a spawner by the schedule of the room's mode and returns the wait until the next tick. The
 * spawner lives only for its `on_create`: it draws one prize from the lottery of its room, leaves
 * it there and destroys itself.
 */
#include "player/drops/drop_spawners.hpp"

#include "player/kinds.hpp"
#include "shell/mode.hpp"

namespace murk {
namespace {

constexpr Rect open_field{0, 0, arena_size.x - 150, arena_size.y - 280};

struct Schedule {
    Kind spawner;
    Rect area;
    int shortest_wait;
    int longest_wait;
    // A tick adds one, anywhere in the open field, once in so many times; never if 0.
    int nuke_odds = 0;
    int can_odds = 0;
};

/// By Mode.
constexpr Schedule schedules[]{
    {Kind::randomitem, open_field, 120, 300, 51, 11},
    {Kind::randomitem, {100, 77, 1625, 709}, 70, 300, 51},
    {Kind::randompowerup, open_field, 1, 200},
};

// Each value before `lottery_count` picks a column of `Prize::tickets`, so a new lottery needs a
// new column in every row.
enum Lottery { no_escape_phone, no_escape_windows, cornered, pacifism, lottery_count };

// A row's chance is its tickets over the sum of its column. A row without a `drop` is a blank.
struct Prize {
    int tickets[lottery_count];
    std::optional<Kind> drop{};
    std::optional<Kind> second_drop{};
};

constexpr Prize prizes[]{
    {{5, 5, 8, 0}, Kind::objakadrop},
    {{5, 5, 6, 0}, Kind::objshotdrop},
    {{3, 2, 2, 0}, Kind::objflamedrop},
    {{2, 2, 1, 0}, Kind::objspacedrop},
    {{4, 4, 3, 5}, Kind::objspeeddrop},
    {{3, 3, 3, 4}, Kind::objroidsdrop},
    {{3, 3, 2, 0}, Kind::objammodrop},
    {{2, 2, 2, 0}, Kind::objmoneydrop},
    {{0, 0, 0, 3}, Kind::objbonedrop},
    {{0, 0, 1, 0}, Kind::objspeeddrop, Kind::objakadrop},
    {{0, 0, 1, 0}, Kind::objroidsdrop, Kind::objspacedrop},
    {{0, 0, 1, 0}, Kind::objammodrop, Kind::objflamedrop},
    {{4, 5, 7, 5}},
};

constexpr Vec second_drop_offset{100, -50};

void draw_prize(Object& spawner, Lottery lottery) {
    int tickets = 0;
    for (const Prize& prize : prizes)
        tickets += prize.tickets[lottery];

    // The ticket must stay below the column's sum, or the walk would run past the table. In
    // `no_escape_phone`, with 31 tickets, ticket 12 loses 5 and 5 and stops with 2 at
    // `objflamedrop`, while 27 to 30 reach the blank last row.
    int ticket = spawner.random().whole(tickets - 1);
    const Prize* won = prizes;
    for (; ticket >= won->tickets[lottery]; ++won)
        ticket -= won->tickets[lottery];

    if (won->drop) spawner.spawn(*won->drop);
    if (won->second_drop) spawner.spawn(*won->second_drop, spawner.position + second_drop_offset);
}

class ItemSpawner final : public Object {
    void on_create() override {
        world().reseed();
        if (room() == Room::playroom) draw_prize(*this, no_escape_phone);
        if (room() == Room::PlayroomPC) draw_prize(*this, no_escape_windows);
        if (mode_of(room()) == Mode::cornered) draw_prize(*this, cornered);
        destroy();
    }
};

class PowerUpSpawner final : public Object {
    void on_create() override {
        draw_prize(*this, pacifism);
        destroy();
    }
};

} // namespace

std::optional<int> scatter_drops(Object& clock) {
    const auto mode = mode_of(clock.room());
    if (!mode) return std::nullopt;

    const Schedule& schedule = schedules[index_of(*mode)];
    Random& random = clock.random();
    const auto scatter = [&](Kind kind, const Rect& area) {
        clock.spawn(kind, {random.real(area.left, area.right), random.real(area.top, area.bottom)});
    };

    scatter(schedule.spawner, schedule.area);
    const int wait = random.whole(schedule.shortest_wait, schedule.longest_wait);
    // The nuke and the can are drawn separately, on top of the spawner, so one tick can bring all
    // three. They use the whole open field even where the schedule's own area is smaller. The test
    // for 0 comes first, so that `one_in` is never asked with it.
    if (schedule.nuke_odds > 0 && random.one_in(schedule.nuke_odds)) scatter(Kind::objnukedrop, open_field);
    if (schedule.can_odds > 0 && random.one_in(schedule.can_odds)) scatter(Kind::obj_cancan, open_field);
    return wait;
}

void add_drop_spawners(Kinds& kinds) {
    kinds.add<ItemSpawner>(Kind::randomitem, {});
    kinds.add<PowerUpSpawner>(Kind::randompowerup, {});
}

} // namespace murk
