#pragma once

#include "platform/frame/reals.hpp"
#include "shell/state.hpp"

namespace murk {

/// The values of `playerskin`.
enum class Look : std::uint8_t {
    survivor,
    officer,
    robot,
    chicken,
    whirly,
    chef,
    rocker,
    viking,
    ninja,
    astronaut
};

inline constexpr int look_count = static_cast<int>(Look::astronaut) + 1;

/// A number that names no skin is the survivor's.
[[nodiscard]] inline Look look_of(const Saved& saved) {
    const int number = rounded(saved.playerskin);
    return number >= 0 && number < look_count ? static_cast<Look>(number) : Look::survivor;
}

} // namespace murk
