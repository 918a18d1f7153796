#include "player/figure/contact_damage.hpp"

#include "shell/object.hpp"

#include <limits>

namespace murk {
namespace {

/// Both ends included.
struct Range {
    int lowest = std::numeric_limits<int>::min();
    int highest = std::numeric_limits<int>::max();

    [[nodiscard]] constexpr bool holds(int value) const { return lowest <= value && value <= highest; }
};

// The draws, out of 0 to 10, on which a hazard draws blood.
constexpr int highest_draw = 10;
constexpr Range seldom{5, 5};
constexpr Range mostly{2, highest_draw};
constexpr Range never{-1, -1};

/// Only the nearest instance counts: a crowd hurts no more than one, but different kinds add up.
struct Hazard {
    Kind kind;
    double reach; ///< The gap between the boxes.
    double damage;
    Range levels;
    Range bleeds = seldom;
};

constexpr Hazard hazards[]{
    {Kind::zombiewalker, 50, 2},
    {Kind::canhitbox, 25, 7, {}, never},
    {Kind::boss2_objhitbox, 20, 1.5},
    {Kind::boss2_shield, 20, 1.5},
    {Kind::smallcyclone, 5, 2},
    {Kind::obj_bullet_boss2, 100, 7, {6, 6}, mostly},
    {Kind::obj_bullet_boss2, 100, 12, {.lowest = 10}, mostly},
    {Kind::obj_bullet_boss2, 100, 5, {.lowest = 14}, never},
    {Kind::obj_Boss, 50, 2},
    {Kind::obj_Boss_run, 50, 20, {.lowest = 10}},
    {Kind::obj_Boss_run, 50, 10, {.highest = 8}},
    {Kind::obj_mace, 50, 8, {.highest = 8}},
    {Kind::obj_mace, 50, 13, {.lowest = 10}},
    {Kind::mace_comin_l, 50, 11},
    {Kind::mace_comin_r, 50, 11},
    {Kind::zombiewalker2, 50, 1.9},
    {Kind::zombiewalker_big, 50, 2},
    {Kind::zombiemouse, 60, 1},
    {Kind::zombiemouse2, 60, 1},
    {Kind::zombiepacifist, 50, 2},
};

/// The hurt shake lasts only while one of these is within reach.
constexpr Kind shakers[]{Kind::zombiewalker, Kind::zombiewalker2, Kind::zombiewalker_big, Kind::zombiemouse,
                         Kind::zombiepacifist};
constexpr double shaker_reach = 50;

} // namespace

void take_contact_damage(const Object& player) {
    State& state = player.state();
    const int draw = player.random().whole(highest_draw);
    for (const Hazard& hazard : hazards) {
        if (!hazard.levels.holds(state.level) || !below(player.gap_to(hazard.kind), hazard.reach)) continue;
        state.shakenow = Shake::hurt;
        state.health -= hazard.damage * state.stathealth;
        if (hazard.bleeds.holds(draw)) player.spawn(Kind::playerbleeding);
    }

    const auto is_far = [&](Kind kind) { return above(player.gap_to(kind), shaker_reach); };
    if (state.shakenow == Shake::hurt && std::ranges::all_of(shakers, is_far)) state.shakenow = Shake::none;
}

} // namespace murk
