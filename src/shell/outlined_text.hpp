#pragma once

#include "platform/frame/canvas.hpp"

namespace murk {

/// Text with a solid rim, in the font, alignment and alpha of the canvas's pen, which it leaves as it was.
void draw_text_outline_color(Canvas& canvas, Vec at, int thickness, const std::string& text,
                             Colour colour = colours::white, Colour outline = colours::black);

} // namespace murk
