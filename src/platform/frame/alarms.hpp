#pragma once

#include "platform/frame/reals.hpp"

#include <array>
#include <bit>
#include <cstdint>

namespace murk {

/// An instance's countdowns. The last one is the frame's own: it ends a glide.
class Alarms {
public:
    static constexpr int end_of_glide = 12;
    static constexpr int count = 13;

    void set(int alarm, double frames) {
        left(alarm) = std::max(rounded(frames), 1);
        armed_ |= bit(alarm);
    }

    /// Counts one frame off each, and tells whether any is due.
    bool count_down() {
        bool any_due = false;
        for (unsigned waiting = armed_; waiting != 0; waiting &= waiting - 1)
            any_due |= --left(std::countr_zero(waiting)) <= 0;
        return any_due;
    }

    /// Disarms the alarm if it is due, and tells whether it was.
    bool take_if_due(int alarm) {
        if ((armed_ & bit(alarm)) == 0 || left(alarm) > 0) return false;
        armed_ &= ~bit(alarm);
        return true;
    }

private:
    static constexpr unsigned bit(int alarm) { return 1U << alarm; }
    int& left(int alarm) { return frames_left_.at(static_cast<std::size_t>(alarm)); }

    unsigned armed_ = 0;
    std::array<int, count> frames_left_{};
};

} // namespace murk
