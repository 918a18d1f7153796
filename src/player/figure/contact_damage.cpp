#include "player/figure/contact_damage.hpp"

#include "player/range.hpp"
#include "shell/object.hpp"

namespace murk {
namespace {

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
    Range levels{};
    Range bleeds = seldom;
};

// The zombies' harm is in their breeds.
constexpr Hazard hazards[]{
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
};

/// The hurt shake lasts only while a zombie whose harm shakes is this near.
constexpr double shaker_reach = 50;

/// The harm of that kind of zombie, if one is there.
const Harm* harm_of(const Object& player, Kind zombie) {
    Instance* any = player.world().find(zombie);
    return any == nullptr ? nullptr : &World::as<Menace>(*any).harm();
}

} // namespace

void take_contact_damage(Object& player) {
    State& state = player.state();
    const int draw = player.random().whole(highest_draw);
    const auto take = [&](const Hazard& hazard) {
        if (!hazard.levels.holds(state.level) || !below(player.gap_to(hazard.kind), hazard.reach)) return;
        state.shakenow = Shake::hurt;
        state.health -= hazard.damage * state.stathealth;
        if (hazard.bleeds.holds(draw)) player.spawn(Kind::playerbleeding);
    };
    const auto zombies = player.world().kinds().members(Kind::zombies);
    for (const Kind zombie : zombies)
        if (const Harm* harm = harm_of(player, zombie)) take({zombie, harm->reach, harm->damage});
    for (const Hazard& hazard : hazards)
        take(hazard);

    const auto is_far = [&](Kind zombie) {
        const Harm* harm = harm_of(player, zombie);
        return harm == nullptr || !harm->shakes || above(player.gap_to(zombie), shaker_reach);
    };
    if (state.shakenow == Shake::hurt && std::ranges::all_of(zombies, is_far)) state.shakenow = Shake::none;
}

} // namespace murk
