#pragma once

#include "shell/object.hpp"

namespace murk {

inline constexpr double full_health = 100;

/// The player, or its touch-only copy in a room that holds that instead.
[[nodiscard]] inline Instance& the_player(const Object& asker) {
    Instance* player = asker.world().find(Kind::objplay_weapon);
    return player != nullptr ? *player : asker.the(Kind::obj_play_pacifist);
}

} // namespace murk
