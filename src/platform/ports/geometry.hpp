#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace murk {

/// A point or a step in room pixels; y grows downward.
struct Vec {
    double x = 0;
    double y = 0;

    constexpr Vec& operator+=(Vec other) { return *this = *this + other; }
    constexpr Vec& operator-=(Vec other) { return *this = *this - other; }
    friend constexpr Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec operator-(Vec a) { return {-a.x, -a.y}; }
    friend constexpr Vec operator*(Vec a, double factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Vec operator/(Vec a, double divisor) { return {a.x / divisor, a.y / divisor}; }
    friend constexpr bool operator==(Vec, Vec) = default;
};

/// A factor on each axis. One number stands for both.
struct Scale {
    double x = 1;
    double y = 1;

    constexpr Scale() = default;
    constexpr Scale(double both) : x{both}, y{both} {}
    constexpr Scale(double across, double down) : x{across}, y{down} {}

    constexpr Scale& operator+=(Scale growth) { return *this = {x + growth.x, y + growth.y}; }
    friend constexpr Vec operator*(Vec a, Scale scale) { return {a.x * scale.x, a.y * scale.y}; }
    friend constexpr bool operator==(Scale, Scale) = default;
};

struct Rect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    [[nodiscard]] static constexpr Rect around(Vec centre, Vec half) {
        return {centre.x - half.x, centre.y - half.y, centre.x + half.x, centre.y + half.y};
    }
    [[nodiscard]] constexpr Vec size() const { return {right - left, bottom - top}; }
    [[nodiscard]] constexpr Vec centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    /// Strictly: a point on the edge is outside.
    [[nodiscard]] constexpr bool contains(Vec point) const {
        return left < point.x && point.x < right && top < point.y && point.y < bottom;
    }
    [[nodiscard]] constexpr bool overlaps(const Rect& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    /// The smallest that holds both.
    [[nodiscard]] constexpr Rect united(const Rect& other) const {
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
    [[nodiscard]] constexpr bool holds(const Rect& other) const {
        return left <= other.left && top <= other.top && other.right <= right && other.bottom <= bottom;
    }
    [[nodiscard]] constexpr Vec nearest_to(Vec point) const {
        return {std::clamp(point.x, left, right), std::clamp(point.y, top, bottom)};
    }
};

/// Directions are degrees, counterclockwise on screen.
struct Heading {
    static constexpr double right = 0;
    static constexpr double up_right = 45;
    static constexpr double up = 90;
    static constexpr double up_left = 135;
    static constexpr double left = 180;
    static constexpr double down_left = 225;
    static constexpr double down = 270;
    static constexpr double down_right = 315;
};

constexpr double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

constexpr double dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y;
}

inline double length(Vec vector) {
    return std::sqrt(dot(vector, vector));
}

/// The same direction, from 0 up to 360.
inline double normalised(double degrees) {
    return degrees - 360 * std::floor(degrees / 360);
}

/// The shortest turn between two directions, from -180 up to 180.
inline double turn_between(double from, double to) {
    return normalised(to - from + 180) - 180;
}

/// 0 for the null vector.
inline double direction_of(Vec vector) {
    return vector == Vec{} ? 0 : normalised(std::atan2(-vector.y, vector.x) * 180 / std::numbers::pi);
}

inline Vec along(double direction, double distance = 1) {
    return Vec{std::cos(radians(direction)), -std::sin(radians(direction))} * distance;
}

/// `offset` (forward, and down the screen at angle 0) in a frame whose forward is the unit `axis`.
constexpr Vec turned(Vec offset, Vec axis) {
    return {offset.x * axis.x - offset.y * axis.y, offset.x * axis.y + offset.y * axis.x};
}

inline Vec turned(Vec offset, double degrees) {
    return turned(offset, along(degrees));
}

/// The distance between two rectangles: 0 when they touch.
inline double gap(const Rect& a, const Rect& b) {
    return length({std::max({a.left - b.right, b.left - a.right, 0.0}),
                   std::max({a.top - b.bottom, b.top - a.bottom, 0.0})});
}

} // namespace murk
