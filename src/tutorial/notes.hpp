/*
 * Fixes one button position and one slide at compile time for its includers.
 */
#pragma once

#include "shell/slide.hpp"

namespace murk {

inline constexpr Vec next_button_place{1030, 600};
inline constexpr Slide congratulation_slide{Heading::left, 43, 20};

} // namespace murk
