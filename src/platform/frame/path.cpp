/*
 * Spends one frame's speed along the legs of a line and returns the sum as an offset, not a
 * position.
 */
#include "platform/frame/path.hpp"

namespace murk {

Vec PathWalk::advance() {
    Vec step;
    for (double left = speed_; left > 0 && is_under_way();) {
        const Vec leg = points_[leg_ + 1U] - points_[leg_];
        const double rest = length(leg) - walked_;
        const double stride = std::min(left, rest);
        // Repeated points make a leg of length 0, which is passed without dividing by it.
        if (stride > 0) step += leg * (stride / length(leg));
        walked_ += stride;
        left -= stride;
        if (stride < rest) break;

        walked_ = 0;
        ++leg_;
        if (!is_under_way() && end_ == PathEnd::go_on) leg_ = 0;
    }
    return step;
}

} // namespace murk
