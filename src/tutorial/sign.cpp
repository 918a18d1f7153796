/*
 * Drives a sign's alpha step by step and swings an arrow by two alarms that arm each other. A set
 * fade flag outranks dimming, and ends with the sign destroying itself.
 */
#include "tutorial/sign.hpp"

namespace murk {

void Sign::adjust_alpha(Kind dimmed_by) {
    if (fade) {
        if (above(alpha, 0.1)) alpha -= 0.06;
        // From alpha 1 this comes in the 14th step, at 0.16; a fainter sign goes sooner.
        if (below(alpha, 0.2)) destroy();
    } else if (overlaps(dimmed_by)) {
        if (above(alpha, 0.4)) alpha -= 0.05;
    } else if (below(alpha, 1)) {
        alpha += 0.03;
    }
}

void Arrow::on_create() {
    Sign::on_create();
    angle = bob_.angle;
    arm(swing_out, 1);
}

void Arrow::on_alarm(int alarm) {
    // Fifteen frames out at 3 and fifteen back at the default 2.8 make 45 against 42, so a full
    // swing gains 3.
    constexpr int swing_frames = 15;
    if (alarm == swing_out) {
        move(bob_.heading, swing_speed);
        arm(swing_back, swing_frames);
    } else {
        move(bob_.heading + 180, bob_.speed_back);
        arm(swing_out, swing_frames);
    }
}

} // namespace murk
