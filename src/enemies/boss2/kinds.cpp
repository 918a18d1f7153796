/*
 * Registers all the kinds of boss 2 by calling each part's add function.
 */
#include "enemies/boss2/kinds.hpp"

namespace murk::boss2 {

void add_kinds(Kinds& kinds) {
    add_walks(kinds);
    add_sweeps(kinds);
    add_spin(kinds);
    add_parts(kinds);
    add_bullet(kinds);
    add_fight(kinds);
    add_effects(kinds);
}

} // namespace murk::boss2
