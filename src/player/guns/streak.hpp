#pragma once

#include "shell/object.hpp"

namespace murk {

inline constexpr double streak_width = 3;

/// A flickering line back to where the shot was fired.
inline void draw_streak(Canvas& canvas, const Object& shot, double width_when_orange = streak_width) {
    if (shot.random().one_in(4)) return;
    canvas.pen.colour = shot.random().pick({colours::white, colours::yellow, colours::orange});
    canvas.pen.alpha = 1;
    canvas.line(shot.position, shot.start_position,
                canvas.pen.colour == colours::orange ? width_when_orange : streak_width);
}

} // namespace murk
