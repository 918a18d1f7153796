#include "enemies/kinds.hpp"

namespace murk {

void add_enemies_kinds(Kinds& kinds) {
    add_zombies(kinds);
    add_limbs(kinds);
    add_kill_zones(kinds);
    add_cans(kinds);
    add_explosions(kinds);
    add_announcements(kinds);
    add_wave_generators(kinds);
    add_trickles(kinds);
    add_boss_markers(kinds);
}

} // namespace murk
