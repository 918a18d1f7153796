#include "gallery/scenes.hpp"

namespace murk {

void stage_player_scenes([[maybe_unused]] Gallery& gallery) {}

} // namespace murk
