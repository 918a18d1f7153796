#include "player/body.hpp"

namespace murk {
namespace {

/// How far `b` has to move along the unit vector `away` to be clear of `a`.
double distance_to_clear(const Shape& a, const Shape& b, Vec away) {
    const Vec between = b.centre - a.centre;
    if (a.form == MaskForm::circle && b.form == MaskForm::circle) {
        const double ahead = dot(between, away);
        const double radii = a.half.x + b.half.x;
        return std::sqrt(std::max(ahead * ahead + radii * radii - dot(between, between), 0.0)) - ahead;
    }

    // Both are convex, so once they have parted they stay apart: halve the interval.
    constexpr double precision = 0.01;
    double overlapping = 0;
    double clear = length(between) + length(a.half) + length(b.half);
    while (clear - overlapping > precision) {
        const double middle = (overlapping + clear) / 2;
        (a.overlaps(b.moved(away * middle)) ? overlapping : clear) = middle;
    }
    return clear;
}

} // namespace

void Body::push_apart(Instance& other, Yield who, double stride) {
    const Shape own_shape = shape();
    const Shape other_shape = other.shape();
    if (!own_shape.overlaps(other_shape)) return;

    const Vec between = other.position - position;
    const Vec away = between == Vec{} ? Vec{1, 0} : between / length(between);

    constexpr double widest_ratio = 1e6; // A weightless body must not stop the passes from moving.
    const double ratio = std::clamp(std::max(other.mass, tolerance) / std::max(mass, tolerance),
                                    1 / widest_ratio, widest_ratio);
    const double norm = length({ratio, 1 / ratio});
    const double own_step = who == Yield::other ? 0 : stride * ratio / norm;
    const double other_step = who == Yield::self ? 0 : stride / ratio / norm;

    // The passes are counted, not made: a bullet against a can would need thousands.
    const double distance = distance_to_clear(own_shape, other_shape, away) + tolerance;
    const double passes = std::ceil(distance / (own_step + other_step));
    position -= away * (own_step * passes);
    other.position += away * (other_step * passes);
}

double Body::picture_area() const {
    const Vec size = sprite_info().box.size();
    return size.x * size.y;
}

} // namespace murk
