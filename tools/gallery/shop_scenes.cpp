#include "gallery/scenes.hpp"

namespace murk {

void stage_shop_scenes([[maybe_unused]] Gallery& gallery) {}

} // namespace murk
