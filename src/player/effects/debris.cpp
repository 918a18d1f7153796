/*
 * Throws a piece of debris in a random direction at a random speed from 0 to its style's top
 * speed, lets friction slow it, and lays it to rest when its animation ends.
 */
#include "player/effects/debris.hpp"

namespace murk {

void Debris::on_create() {
    Tumbling::on_create();
    if (!style_.pictures.empty()) sprite = random().pick(style_.pictures);
    depth = Depth::debris;
    if (style_.starts_at_any_angle) angle = random().real(360);
    direction = random().whole(360);
    speed = random().whole(style_.top_speed);
    friction = 0.2;
}

void Debris::on_animation_end() {
    // Frames count from 0, so a sprite of 8 frames is held on frame 7. Clearing land_ then ends
    // the spin in Tumbling::on_step.
    show(sprite, sprite_info().frames - 1, 0);
    land_ = false;
    depth = Depth::remains;
}

} // namespace murk
