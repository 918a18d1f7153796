/*
 * Draws the rim first and the text over it, since the other order would cover the letters, then
 * gives the pen its colour back.
 */
#include "shell/outlined_text.hpp"

#include <utility>

namespace murk {

void draw_text_outline_color(Canvas& canvas, Vec at, int thickness, const std::string& text, Colour colour,
                             Colour outline) {
    const Colour before = std::exchange(canvas.pen.colour, outline);
    canvas.spread_text(at, text, thickness);
    canvas.pen.colour = colour;
    canvas.text(at, text);
    canvas.pen.colour = before;
}

} // namespace murk
