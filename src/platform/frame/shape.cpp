/*
 * Places a sprite's mask in the room as a circle or a turned box, and answers questions of bounds,
 * distance and overlap. All tests are strict, so shapes that merely touch do not overlap.
 */
#include "platform/frame/shape.hpp"

namespace murk {
namespace {

constexpr Vec across(Vec axis) {
    return {-axis.y, axis.x};
}

/// How far a box reaches from its centre along a unit vector.
double reach(const Shape& box, Vec unit) {
    return box.half.x * std::abs(dot(box.axis, unit)) + box.half.y * std::abs(dot(across(box.axis), unit));
}

// Two boxes are apart exactly when some side direction of either separates them, so they must
// overlap along all four.
bool boxes_overlap(const Shape& a, const Shape& b) {
    const Vec axes[]{a.axis, across(a.axis), b.axis, across(b.axis)};
    return std::all_of(std::begin(axes), std::end(axes), [&](Vec unit) {
        return std::abs(dot(b.centre - a.centre, unit)) < reach(a, unit) + reach(b, unit);
    });
}

} // namespace

Shape Shape::of(const SpriteInfo& sprite, Vec position, Scale scale, double angle) {
    const Vec offset = sprite.mask.centre() * scale;
    Shape shape{sprite.mask_form, position,
                sprite.mask.size() / 2 * Scale{std::abs(scale.x), std::abs(scale.y)}};
    if (shape.form == MaskForm::circle) shape.half.x = shape.half.y = std::max(shape.half.x, shape.half.y);

    // Most masks are centred circles, which turning leaves alone: spare them the sine and cosine.
    if (angle != 0 && (shape.form == MaskForm::box || offset != Vec{})) shape.axis = along(angle);
    // The mask's centre turns about the position, not about itself. A negative scale mirrors this
    // offset, while the half size stays positive.
    shape.centre += turned(offset, shape.axis);
    return shape;
}

// An upper bound for every angle: a mask of 6 by 8 centred on the origin reaches 5, or 10 at a
// scale of 2.
double Shape::farthest_reach(const SpriteInfo& sprite, Scale scale) {
    return (length(sprite.mask.centre()) + length(sprite.mask.size() / 2)) *
           std::max(std::abs(scale.x), std::abs(scale.y));
}

Rect Shape::bounds() const {
    if (form != MaskForm::box) return Rect::around(centre, half);
    return Rect::around(centre, {reach(*this, {1, 0}), reach(*this, {0, 1})});
}

double Shape::distance_to(Vec point) const {
    const Vec offset = point - centre;
    if (form != MaskForm::box) return std::max(length(offset) - half.x, 0.0);
    // Measured in the box's own axes, and 0 inside it: with halves of 3 and 2, a point 6 along and
    // 6 across is 3 and 4 outside, so 5 away.
    return length({std::max(std::abs(dot(offset, axis)) - half.x, 0.0),
                   std::max(std::abs(dot(offset, across(axis))) - half.y, 0.0)});
}

bool Shape::overlaps(const Shape& other) const {
    if (form == MaskForm::none || other.form == MaskForm::none) return false;
    // A circle keeps its radius in half.x, and is met once its centre is nearer to the other shape
    // than that.
    if (form == MaskForm::circle) return other.distance_to(centre) < half.x;
    if (other.form == MaskForm::circle) return distance_to(other.centre) < other.half.x;
    return boxes_overlap(*this, other);
}

} // namespace murk
