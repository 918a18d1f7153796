/*
 * Plays a short-lived picture from its style: on_create sets the look and arms the alarms, and
 * on_step turns, grows and fades it until it is destroyed.
 */
#include "shell/effect.hpp"

namespace murk {

void Effect::on_create() {
    scale = style_.scale;
    alpha = style_.alpha;
    angle = style_.angle;
    tint = style_.tint;
    show(sprite, style_.frame, style_.animation_speed);
    move(style_.heading, style_.speed);

    // Without a delay the fade begins at the first step; otherwise the alarm turns it on.
    fade_ = style_.fade != 0 && style_.fade_after == 0;
    if (style_.fade_after > 0) arm(start_fading, style_.fade_after);
    if (style_.life > 0) arm(end_of_life, style_.life);
}

void Effect::settle() {
    // A mark is given only its fading values, so whatever moves, turns, grows, animates or has a
    // set life stays an object.
    const bool keeps_still = style_.speed == 0 && style_.spin == 0 && style_.growth == Scale{0} &&
                             style_.animation_speed == 0 && style_.life == 0;
    if (keeps_still && style_.fade > 0 && style_.fade_after > 0)
        lay_down({style_.fade_after, style_.fade, style_.faintest});
}

void Effect::on_alarm(int alarm) {
    if (alarm == start_fading) fade_ = true;
    if (alarm == end_of_life) destroy();
}

void Effect::on_step() {
    angle += style_.spin;
    scale += style_.growth;
    if (!fade_) return;
    alpha -= style_.fade;
    if (below(alpha, style_.faintest)) destroy();
}

void Effect::on_animation_end() {
    if (style_.ends_with_animation) destroy();
}

} // namespace murk
