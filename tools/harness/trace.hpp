#pragma once

#include "harness/play.hpp"

namespace murk {

/// Everything that a frame shows, plays and leaves behind, as numbers and texts.
struct Trace {
    std::vector<double> numbers;
    std::vector<std::string> texts;

    template <class... Numbers>
    void note(Numbers... more) {
        numbers.insert(numbers.end(), {static_cast<double>(more)...});
    }
    void note_colour(Colour colour, double alpha) { note(colour.red, colour.green, colour.blue, alpha); }
    void note_area(const Rect& area) { note(area.left, area.top, area.right, area.bottom); }

    void operator()(const DrawSprite& it);
    void operator()(const DrawLine& it);
    void operator()(const DrawRect& it);
    void operator()(const DrawText& it);
    void operator()(const DrawScreenshot& it) { note_area(it.area); }

    /// The same for the same trace, and most likely different for any other.
    [[nodiscard]] std::uint64_t digest() const;

    friend bool operator==(const Trace&, const Trace&) = default;
};

/// Of the frame last played.
[[nodiscard]] Trace trace_of(Play& play);

} // namespace murk
