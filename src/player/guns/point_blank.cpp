#include "player/guns/point_blank.hpp"

#include <utility>

namespace murk {

void PointBlank::reach_from_shooter(Instance& shot, double beyond) {
    if (!shooter_) return;
    const Vec from = *std::exchange(shooter_, std::nullopt);
    const Vec to = shot.position + shot.velocity();
    const Vec end = to + along(direction_of(to - from), beyond);
    const Shape own = shot.shape();

    // The flight starts there, and what it touches is met nearest to where the flight starts first: so
    // what claws the shooter takes the shot before anything past the muzzle.
    shot.previous_position = from;
    // The mask of a flight ends where the shot is.
    look_ = Look{shot.sprite, shot.scale, shot.angle, end - to};
    shot.position += look_->moved;
    shot.sprite = Sprite::projectile_flight;
    shot.angle = direction_of(end - from);
    shot.scale = {length(end - from), 2 * std::min(own.half.x, own.half.y)};
}

void PointBlank::look_as_before(Instance& shot) {
    if (!look_) return;
    shot.position -= look_->moved;
    shot.sprite = look_->sprite;
    shot.scale = look_->scale;
    shot.angle = look_->angle;
    look_.reset();
}

} // namespace murk
