#include "gallery/scenes.hpp"

namespace murk {

void stage_zombie_scenes([[maybe_unused]] Gallery& gallery) {}

} // namespace murk
