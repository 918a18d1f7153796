#include "gallery/scenes.hpp"

namespace murk {

void stage_money_scenes([[maybe_unused]] Gallery& gallery) {}

} // namespace murk
