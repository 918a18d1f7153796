#include "gallery/scenes.hpp"

namespace murk {

void stage_run_end_scenes([[maybe_unused]] Gallery& gallery) {}

} // namespace murk
