#include "player/drops/drops.hpp"
#include "tutorial/kinds.hpp"

namespace murk {
namespace {

struct Pickup {
    Kind kind;
    Kind model;
    int rounds = 0;
};

constexpr Pickup pickups[]{
    {Kind::aka_tutorial, Kind::objakadrop, 144},  {Kind::flame_tuttorial, Kind::objflamedrop, 200},
    {Kind::shot_tutorial, Kind::objshotdrop, 21}, {Kind::space_tutorial, Kind::objspacedrop, 30},
    {Kind::speed_tutorial, Kind::objspeeddrop},   {Kind::roids_tutorial, Kind::objroidsdrop},
};

} // namespace

void add_tutorial_pickups(Kinds& kinds) {
    for (const auto& [kind, model, rounds] : pickups)
        add_lasting_drop(kinds, kind, model, rounds);
}

} // namespace murk
