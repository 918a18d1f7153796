#pragma once

#include "shell/slide.hpp"

namespace murk {

// How these come in, which the rooms need to know to place them.
inline constexpr Slide finish_figure_slide{Heading::right, 40, 19};
inline constexpr Slide service_button_slide{Heading::up, 35, 8};

} // namespace murk
