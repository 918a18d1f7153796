/*
 * Gathers the folder's kinds behind one call; a new group must be added here to be registered.
 */
#include "tutorial/kinds.hpp"

namespace murk {

void add_tutorial_kinds(Kinds& kinds) {
    add_director(kinds);
    add_targets(kinds);
    add_tutorial_pickups(kinds);
    add_tutorial_banners(kinds);
    add_control_signs(kinds);
    add_door_markers(kinds);
    add_notes(kinds);
    add_hints(kinds);
}

} // namespace murk
