#pragma once

#include "platform/ports/sprite_info.hpp"

namespace murk {

/// A mask in the room: a circle, a turned box, or nothing.
struct Shape {
    MaskForm form = MaskForm::none;
    Vec centre;
    Vec half;       ///< Of a circle, the radius twice.
    Vec axis{1, 0}; ///< Where a box's own x points.

    /// A circle that is scaled unevenly takes the larger factor.
    [[nodiscard]] static Shape of(const SpriteInfo& sprite, Vec position, Scale scale, double angle);

    /// How far from the position the mask can reach, however it is turned.
    [[nodiscard]] static double farthest_reach(const SpriteInfo& sprite, Scale scale);

    [[nodiscard]] Shape moved(Vec by) const { return {form, centre + by, half, axis}; }
    [[nodiscard]] Rect bounds() const;
    [[nodiscard]] double distance_to(Vec point) const;
    [[nodiscard]] bool contains(Vec point) const { return form != MaskForm::none && distance_to(point) == 0; }
    [[nodiscard]] bool overlaps(const Shape& other) const;
};

} // namespace murk
