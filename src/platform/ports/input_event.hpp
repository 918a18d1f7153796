#pragma once

#include "platform/ports/geometry.hpp"

#include <cstdint>
#include <string>
#include <variant>

namespace murk {

/// The keys that have a meaning. Every other key is `other`.
enum class Key : std::uint8_t {
    w,
    a,
    s,
    d,
    u,
    digit_8,
    left,
    up,
    right,
    down,
    space,
    enter,
    escape,
    backspace,
    control,
    alt,
    other
};

enum class PadButton : std::uint8_t { a, b, x, start, right_shoulder, right_trigger };

enum class Stick : std::uint8_t { left, right };

/// Touch 0 is also the mouse with its left button.
inline constexpr int touch_count = 5;

struct KeyEvent {
    Key key;
    bool down;
};

struct TextEvent {
    std::string text; ///< UTF-8
};

struct TouchEvent {
    enum class Change : std::uint8_t { moved, down, up };

    int touch;
    Change change;
    Vec place; ///< From (0, 0) at the picture's top left to (1, 1) at its bottom right.
};

struct PadButtonEvent {
    PadButton button;
    bool down;
};

struct StickEvent {
    Stick stick;
    Vec deflection; ///< From -1 to 1, positive to the right and downward.
};

struct PadConnectionEvent {
    bool connected;
};

using InputEvent =
    std::variant<KeyEvent, TextEvent, TouchEvent, PadButtonEvent, StickEvent, PadConnectionEvent>;

} // namespace murk
