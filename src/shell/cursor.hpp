#pragma once

namespace murk {

class Object;

// The look of the menus' cursor, which the crosshair of play shares: a ring, and a core within it.
inline constexpr double cursor_scale = 0.3;
inline constexpr double cursor_alpha = 0.7;
inline constexpr double cursor_ring_spin = -2;
inline constexpr double cursor_core_spin = 3;
inline constexpr double cursor_core_animation_speed = 0.5;

/// While a gamepad is in use in full screen, keeps the idle mouse away from the screen's edges.
void pen_in_system_pointer(const Object& cursor);

} // namespace murk
