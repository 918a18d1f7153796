#pragma once

#include "platform/ports/colour.hpp"
#include "platform/ports/geometry.hpp"
#include "platform/ports/ids.hpp"

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace murk {

struct DrawList;

/// A frame kept as a picture. The video host frees its pixels once nobody holds it.
using Screenshot = std::shared_ptr<const DrawList>;

enum class Align : std::uint8_t { left, centre, right };

struct Pen {
    Font font{};
    Align align = Align::left;
    Colour colour = colours::white;
    double alpha = 1;
};

struct DrawSprite {
    Sprite sprite = no_sprite;
    Vec at{};
    int frame = 0;
    Scale scale{};
    double angle = 0;
    Colour tint{};
    double alpha = 1;
};

struct DrawLine {
    Vec from;
    Vec to;
    double width = 1;
    Colour colour;
    double alpha = 1;
};

struct DrawRect {
    Rect area;
    Colour colour;
    double alpha = 1;
};

/// One line of UTF-8, whose baseline lies one em below `at`.
struct DrawText {
    std::string text;
    Vec at;
    Pen pen{};
    double max_width = 0; ///< Unless 0, a wider text is squeezed to fit.
    int spread = 0;       ///< It covers every offset of up to this many pixels across and down.
};

struct DrawScreenshot {
    Screenshot picture;
    Rect area;
};

using DrawCommand = std::variant<DrawSprite, DrawLine, DrawRect, DrawText, DrawScreenshot>;

/// A run of faint, blurred pictures that may be drawn at a share of the resolution and then laid down at
/// once: for a crowd of large blended pictures it spares most of the fill, and a blur has no detail to lose.
struct SoftBand {
    std::size_t first = 0;
    std::size_t end = 0; ///< One past the last.
    double resolution = 1;
};

/// One frame, back to front, in room coordinates.
struct DrawList {
    Rect view;
    bool has_own_pointer = false;
    std::vector<DrawCommand> commands{};
    SoftBand soft{};
};

} // namespace murk
