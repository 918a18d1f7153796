#pragma once

#include "shell/slide.hpp"

namespace murk {

// How the menus' pictures come in, which the rooms need to know to place them.
inline constexpr Slide hero_slide{Heading::right, 35, 20};
inline constexpr Slide pursuer_slide{Heading::left, 35, 20};
inline constexpr Slide skins_card_slide{Heading::right, 35, 21};
inline constexpr Slide money_card_slide{Heading::left, 35, 21};
inline constexpr Slide mode_pictures_slide{Heading::right, 42, 19};
inline constexpr Slide mode_captions_slide{Heading::left, 36, 19};

} // namespace murk
