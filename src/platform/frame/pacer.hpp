#pragma once

#include "platform/frame/world.hpp"

#include <chrono>

namespace murk {

/// Keeps the game at its own rate, whatever the monitor's.
class Pacer {
public:
    using Time = std::chrono::steady_clock::time_point;

    explicit Pacer(Time start) : next_frame_{start} {}

    [[nodiscard]] Time next_frame() const { return next_frame_; }

    /// How many frames to run now. After a stall a few are made up for, and the rest dropped.
    int take_due_frames(Time now) {
        if (now < next_frame_) return 0;
        const auto due = 1 + (now - next_frame_) / period;
        next_frame_ += due * period;
        return due < most_at_once ? static_cast<int>(due) : most_at_once;
    }

private:
    static constexpr std::chrono::nanoseconds period{std::nano::den / frames_per_second};
    static constexpr int most_at_once = 5;

    Time next_frame_;
};

} // namespace murk
