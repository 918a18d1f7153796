#pragma once

#include "shell/slide.hpp"

namespace murk {

// How the counters and the money rooms' contents come in. The rooms place them by these.
inline constexpr Slide counter_slide{Heading::down, 10, 20};
inline constexpr Slide slot_machine_slide{Heading::up, 35, 20};
inline constexpr Slide from_the_left{Heading::right, 35, 20};
inline constexpr Slide from_the_right{Heading::left, 35, 20};

} // namespace murk
