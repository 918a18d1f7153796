#pragma once

#include "shell/slide.hpp"

namespace murk {

// How the counters and the shops' contents come in, which the rooms need to know to place them.
inline constexpr Slide from_above{Heading::down, 10, 20};
inline constexpr Slide from_below{Heading::up, 35, 20};
inline constexpr Slide from_the_left{Heading::right, 35, 20};
inline constexpr Slide from_the_right{Heading::left, 35, 20};

} // namespace murk
