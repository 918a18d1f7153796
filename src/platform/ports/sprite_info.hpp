#pragma once

#include "platform/ports/geometry.hpp"
#include "platform/ports/ids.hpp"

#include <string_view>

namespace murk {

enum class MaskForm : std::uint8_t { none, box, circle };

/// What the rules need to know of a picture. Both rectangles are measured from its origin.
struct SpriteInfo {
    std::string_view name;
    int frames = 1;
    Rect box{};
    MaskForm mask_form = MaskForm::none;
    Rect mask{};
};

} // namespace murk
