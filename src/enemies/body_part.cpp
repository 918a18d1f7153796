/*
 * Throws a piece of debris in a random direction, lets it tumble to rest, and fades it out after a
 * long wait.
 */
#include "enemies/body_part.hpp"

#include "player/tumble.hpp"

namespace murk {
namespace {

constexpr int frames_until_fading = 800;

} // namespace

void BodyPart::on_create() {
    // A style without pictures keeps the sprite that the object already has.
    show(style_.pictures.empty() ? sprite : random().pick(style_.pictures), 0, 0.8);
    depth = Depth::debris;
    scale = style_.scale;
    angle = random().real(360);
    spin_ = random_tumble(random());
    direction = random().whole(360);
    speed = random().whole(style_.top_speed);
    friction = 0.2;
    arm(start_fading, frames_until_fading);
}

void BodyPart::on_alarm(int alarm) {
    if (alarm == start_fading) fade_ = true;
}

void BodyPart::on_step() {
    angle += spin_;
    if (!fade_) return;
    alpha -= style_.fade;
    // Reached only once the alarm has set `fade_`; a fade of 0.05 takes 20 frames from full alpha.
    if (!above(alpha, 0)) destroy();
}

// Freezes on the last picture, whose index is one less than the count, and ends the tumbling.
// Without the speed of 0 the animation would start over.
void BodyPart::on_animation_end() {
    show(sprite, sprite_info().frames - 1, 0);
    spin_ = 0;
    depth = Depth::remains;
}

} // namespace murk
