/*
 * Describes a colour as three channels from 0 to 255, white unless set, with named constants;
 * opacity is kept apart, as the alpha beside a colour in the draw commands.
 */
#pragma once

#include <cstdint>

namespace murk {

struct Colour {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;

    friend constexpr bool operator==(Colour, Colour) = default;
};

namespace colours {
inline constexpr Colour white{255, 255, 255};
inline constexpr Colour silver{192, 192, 192};
inline constexpr Colour grey{128, 128, 128};
inline constexpr Colour black{0, 0, 0};
inline constexpr Colour orange{255, 160, 64};
inline constexpr Colour yellow{255, 255, 0};
inline constexpr Colour green{0, 255, 0};
} // namespace colours

} // namespace murk
