#pragma once

#include "shell/object.hpp"

namespace murk {

/// The player, or its touch-only copy in a room that holds that instead.
[[nodiscard]] inline Instance& the_player(const Object& asker) {
    return asker.the(asker.exists(Kind::obj_play_pacifist) && !asker.exists(Kind::objplay_weapon)
                         ? Kind::obj_play_pacifist
                         : Kind::objplay_weapon);
}

} // namespace murk
