/*
 * Checks that an outlined text becomes two draw commands, the widened black rim first and the
 * white text over it, and that the caller's pen colour survives.
 */
#include "catalog/font.hpp"
#include "shell/outlined_text.hpp"
#include "support/test.hpp"

namespace murk {
namespace {

TEST(OutlinedText, LiesOverItsRimAndLeavesThePenAsItWas) {
    Canvas canvas;
    canvas.pen = {.font = Font::small, .align = Align::right, .colour = colours::orange, .alpha = 0.5};
    draw_text_outline_color(canvas, {100, 50}, 3, "175 x");

    // This has to end the test on failure, for front() and back() of an empty list are undefined.
    ASSERT_EQ(canvas.list().commands.size(), 2);
    const auto& rim = std::get<DrawText>(canvas.list().commands.front());
    const auto& text = std::get<DrawText>(canvas.list().commands.back());
    EXPECT_EQ(rim.spread, 3);
    EXPECT_EQ(rim.pen.colour, colours::black);
    EXPECT_EQ(rim.pen.align, Align::right);
    EXPECT_EQ(text.spread, 0);
    EXPECT_EQ(text.pen.colour, colours::white);
    EXPECT_EQ(canvas.pen.colour, colours::orange);
}

} // namespace
} // namespace murk
