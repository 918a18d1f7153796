/*
 * Fills the given Kinds with every enemy by calling each group's add function in turn; a new group
 * takes effect only once it is called here.
 */
#include "enemies/kinds.hpp"

#include "enemies/boss1/kinds.hpp"
#include "enemies/boss2/kinds.hpp"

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
    add_boss_escorts(kinds);
    add_boss_corpses(kinds);
    boss1::add_kinds(kinds);
    boss2::add_kinds(kinds);
}

} // namespace murk
