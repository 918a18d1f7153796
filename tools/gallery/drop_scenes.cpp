#include "gallery/scenes.hpp"

namespace murk {

void stage_drop_scenes([[maybe_unused]] Gallery& gallery) {}

} // namespace murk
