#pragma once

#include "platform/ports/draw_list.hpp"

namespace murk {

/// What instances draw on: it records a frame for the video host.
class Canvas {
public:
    /// Serves texts and lines. It stays as it was last set, from frame to frame.
    Pen pen;

    void sprite(const DrawSprite& picture);
    void text(Vec at, std::string text, double max_width = 0);
    /// As if it were drawn once at every offset of up to `spread` across and down, but at the cost of one.
    void spread_text(Vec at, std::string text, int spread);
    void line(Vec from, Vec to, double width);
    /// Filled from the left, in a colour that runs from red when empty to green when full.
    void health_bar(const Rect& area, double percent);
    void screenshot(Screenshot picture, const Rect& area);
    /// The game draws a pointer of its own in this frame.
    void hide_system_pointer() { list_.has_own_pointer = true; }

    /// What is drawn from here on, until the band ends, may be drawn at that share of the resolution. A
    /// frame has one band at most: it begins once, and a band that is open goes on.
    void begin_soft_band(double resolution);
    void end_soft_band();

    /// Sets aside the memory for so many commands.
    void reserve(std::size_t count);
    void begin_frame(const Rect& view);
    [[nodiscard]] const DrawList& list() const { return list_; }

private:
    DrawList list_;
    bool in_soft_band_ = false;
};

} // namespace murk
