#include "gallery/scenes.hpp"

namespace murk {

void stage_shell_scenes([[maybe_unused]] Gallery& gallery) {}

} // namespace murk
