#include "gallery/scenes.hpp"

namespace murk {

void stage_boss_scenes([[maybe_unused]] Gallery& gallery) {}

} // namespace murk
