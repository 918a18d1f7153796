#include "gallery/scenes.hpp"

namespace murk {

void stage_achievement_scenes([[maybe_unused]] Gallery& gallery) {}

} // namespace murk
