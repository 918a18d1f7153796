/*
 * Records drawing calls as a list of commands, in the order they are made, which is also the order
 * in which they cover each other. begin_frame() empties the list and closes any open band, so it
 * has to come before the frame's first call. The soft band is no command of its own but a pair of
 * positions in that list.
 */
#include "platform/frame/canvas.hpp"

#include "platform/frame/reserve_pages.hpp"

namespace murk {

void Canvas::sprite(const DrawSprite& picture) {
    if (picture.sprite != no_sprite && picture.alpha > 0) list_.commands.emplace_back(picture);
}

void Canvas::text(Vec at, std::string text, double max_width) {
    if (!text.empty()) list_.commands.emplace_back(DrawText{std::move(text), at, pen, max_width});
}

void Canvas::spread_text(Vec at, std::string text, int spread) {
    if (!text.empty()) list_.commands.emplace_back(DrawText{std::move(text), at, pen, 0, spread});
}

void Canvas::line(Vec from, Vec to, double width) {
    list_.commands.emplace_back(DrawLine{from, to, width, pen.colour, pen.alpha});
}

// A percentage outside 0 to 100 is clamped. At 25 percent a bar 200 wide is filled for 50, with
// green 63 (63.75 cut off) and red 192.
void Canvas::health_bar(const Rect& area, double percent) {
    constexpr Vec border{2, 2};
    const double share = std::clamp(percent / 100, 0.0, 1.0);
    const auto green = static_cast<std::uint8_t>(255 * share);
    const Rect filled{area.left, area.top, area.left + area.size().x * share, area.bottom};

    // The order matters: silver shows only as the border round the black, and the black only where
    // the filling stops.
    list_.commands.emplace_back(
        DrawRect{Rect::around(area.centre(), area.size() / 2 + border), colours::silver});
    list_.commands.emplace_back(DrawRect{area, colours::black});
    list_.commands.emplace_back(DrawRect{filled, {static_cast<std::uint8_t>(255 - green), green, 0}});
}

void Canvas::screenshot(Screenshot picture, const Rect& area) {
    if (picture) list_.commands.emplace_back(DrawScreenshot{std::move(picture), area});
}

void Canvas::begin_soft_band(double resolution) {
    if (in_soft_band_) return;
    in_soft_band_ = true;
    // The band starts out empty, and gets its real end only in end_soft_band(). There is room for
    // one: beginning another after that would replace it.
    list_.soft = {list_.commands.size(), list_.commands.size(), resolution};
}

void Canvas::end_soft_band() {
    if (!in_soft_band_) return;
    in_soft_band_ = false;
    list_.soft.end = list_.commands.size();
}

void Canvas::reserve(std::size_t count) {
    reserve_pages(list_.commands, count);
}

void Canvas::begin_frame(const Rect& view) {
    list_.view = view;
    list_.has_own_pointer = false;
    list_.commands.clear();
    list_.soft = {};
    in_soft_band_ = false;
}

} // namespace murk
