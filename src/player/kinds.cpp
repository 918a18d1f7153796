/*
 * Hands one registry to the folder's registering functions in turn and defines no kind itself, so
 * a new function of this sort also needs its call in the list below.
 */
#include "player/kinds.hpp"

namespace murk {

void add_player_kinds(Kinds& kinds) {
    add_player(kinds);
    add_touch_player(kinds);
    add_companions(kinds);
    add_health(kinds);
    add_crosshair(kinds);
    add_touch_sticks(kinds);

    add_hurt_families(kinds);
    add_projectiles(kinds);
    add_flame(kinds);

    add_shot_effects(kinds);
    add_kill_effects(kinds);
    add_halos(kinds);
    add_text_popups(kinds);

    add_drops(kinds);
    add_drop_spawners(kinds);
    add_nuke_effects(kinds);
    add_power_up_effects(kinds);

    add_scenery(kinds);
    add_shakers(kinds);
    add_hud(kinds);
}

} // namespace murk
