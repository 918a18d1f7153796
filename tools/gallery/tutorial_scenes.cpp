#include "gallery/scenes.hpp"

namespace murk {

void stage_tutorial_scenes([[maybe_unused]] Gallery& gallery) {}

} // namespace murk
