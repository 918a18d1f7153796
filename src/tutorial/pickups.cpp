/*
 * Registers the tutorial's drops in the given kinds: the gun lessons first, then each row of a
 * table as a lasting drop made from its kind and its model.
 */
#include "player/drops/drops.hpp"
#include "tutorial/kinds.hpp"

namespace murk {
namespace {

struct Pickup {
    Kind kind;
    Kind model;
};

// The guns' are in their rows.
constexpr Pickup pickups[]{{Kind::speed_tutorial, Kind::objspeeddrop},
                           {Kind::roids_tutorial, Kind::objroidsdrop}};

} // namespace

void add_tutorial_pickups(Kinds& kinds) {
    add_gun_lessons(kinds);
    for (const auto& [kind, model] : pickups)
        add_lasting_drop(kinds, kind, model);
}

} // namespace murk
