#pragma once

#include "platform/ports/ids.hpp"

#include <span>

namespace murk {

/// Sizes of the one typeface.
enum class Font : std::uint8_t {
    font0,
    font1,
    font3,
    font_boards,
    highestfont,
    xpfont,
    name_entry,
    countdown,
    small
};

/// Each font's em, in room pixels.
std::span<const int> font_sizes();

} // namespace murk
