/*
 * Registers six invisible kinds with a common sprite, which mark places in the room; boss 2's
 * marches walk to two of them.
 */
#include "enemies/kinds.hpp"
#include "shell/object.hpp"

namespace murk {

void add_boss_markers(Kinds& kinds) {
    for (const Kind marker : {Kind::obj_gohamham, Kind::wall_boss, Kind::mace_edge_l, Kind::mace_edge_r,
                              Kind::boss2_mark_cornered, Kind::boss2_mark_middle})
        kinds.add(marker, {.sprite = Sprite::boss_marker, .visible = false});
}

} // namespace murk
