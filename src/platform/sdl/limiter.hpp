#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace murk {

/// One instant of sound; 1 is full scale.
struct Stereo {
    float left = 0;
    float right = 0;
};

/// Keeps a signal under a ceiling without clipping it. It delays the signal a little, and so has
/// turned the gain down by the time a peak comes out.
class Limiter {
public:
    Stereo operator()(Stereo in, float ceiling) {
        const float peak = std::max(std::abs(in.left), std::abs(in.right));
        if (peak * gain_ > ceiling) {
            const float needed = ceiling / peak;
            goal_ = std::min(goal_, needed);
            descent_ = std::max(descent_, (gain_ - needed) / lookahead);
        }

        if (gain_ > goal_) {
            gain_ = std::max(gain_ - descent_, goal_);
        } else {
            goal_ = gain_ = std::min(gain_ * recovery, 1.0F);
            descent_ = 0;
        }

        const Stereo out = delayed_[next_];
        delayed_[next_] = in;
        next_ = (next_ + 1) % lookahead;
        return {out.left * gain_, out.right * gain_};
    }

private:
    static constexpr std::size_t lookahead = 64;
    /// About 40 dB a second. A peak can pass the ceiling by what is regained within the delay: 1 %.
    static constexpr float recovery = 1.0001F;

    std::array<Stereo, lookahead> delayed_{};
    std::size_t next_ = 0;
    float gain_ = 1;
    float goal_ = 1;
    float descent_ = 0;
};

} // namespace murk
