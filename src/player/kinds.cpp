#include "player/kinds.hpp"

namespace murk {

void add_player_kinds(Kinds& kinds) {
    add_player(kinds);
    add_touch_player(kinds);
    add_companions(kinds);
    add_health(kinds);
    add_touch_sticks(kinds);
    add_scenery(kinds);
    add_shakers(kinds);
    add_hud(kinds);
    add_text_popups(kinds);
    add_drop_spawners(kinds);
}

} // namespace murk
