#pragma once

#include "platform/ports/geometry.hpp"

#include <cstdint>
#include <span>

namespace murk {

enum class PathEnd : std::uint8_t { stop, go_on };

/// Progress along a line of points, as steps from wherever its walker stands.
class PathWalk {
public:
    PathWalk() = default;
    /// The points must outlive the walk. With `go_on` the line starts anew where it ended.
    PathWalk(std::span<const Vec> points, double speed, PathEnd end)
        : points_{points}, speed_{speed}, end_{end} {}

    [[nodiscard]] bool is_under_way() const { return leg_ + 1U < points_.size(); }
    /// One frame's step.
    [[nodiscard]] Vec advance();

private:
    std::span<const Vec> points_;
    double speed_ = 0;
    double walked_ = 0; ///< Of the present leg.
    std::uint16_t leg_ = 0;
    PathEnd end_ = PathEnd::stop;
};

} // namespace murk
