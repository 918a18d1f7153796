#include "player/kinds.hpp"

namespace murk {

void add_player_kinds(Kinds& kinds) {
    add_scenery(kinds);
    add_shakers(kinds);
    add_hud(kinds);
    add_text_popups(kinds);
    add_drop_spawners(kinds);
}

} // namespace murk
