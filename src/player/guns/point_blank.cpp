#include "player/guns/point_blank.hpp"

#include <utility>

namespace murk {

void PointBlank::reach_from_shooter(Instance& shot) {
    if (!shooter_) return;
    const Vec from = *std::exchange(shooter_, std::nullopt);
    const Vec to = shot.position + shot.velocity();
    const Shape own = shot.shape();

    look_ = Look{shot.sprite, shot.scale, shot.angle};
    shot.sprite = Sprite::projectile_flight;
    shot.angle = direction_of(to - from);
    shot.scale = {length(to - from), 2 * std::min(own.half.x, own.half.y)};
}

void PointBlank::look_as_before(Instance& shot) {
    if (!look_) return;
    shot.sprite = look_->sprite;
    shot.scale = look_->scale;
    shot.angle = look_->angle;
    look_.reset();
}

} // namespace murk
