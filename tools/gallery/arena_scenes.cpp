#include "gallery/scenes.hpp"

namespace murk {

void stage_arena_scenes([[maybe_unused]] Gallery& gallery) {}

} // namespace murk
