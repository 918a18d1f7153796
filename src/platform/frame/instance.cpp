/*
 * Carries out what an instance does to itself: moving, animating, leaving the room and measuring
 * itself against others. Removal, replacement, marks and lookup by kind go through world_, which
 * must be set before such calls. The methods move, glide and follow merely set a motion;
 * apply_motion turns it into a change of position, and fire_due_alarms ends a glide.
 */
#include "platform/frame/instance.hpp"

#include "platform/frame/world.hpp"

#include <limits>

namespace murk {

bool Instance::is(Kind kind_or_family) const {
    return kind_ == kind_or_family || world_->kinds().is_in(kind_, kind_or_family);
}

void Instance::destroy() {
    if (life_ == Life::removed) return;
    // Removal comes before the event, so that destroy or change_into called from within on_destroy
    // returns at its first check instead of running the event again.
    world_->population_.remove(*this);
    on_destroy();
}

Instance& Instance::change_into(Kind kind) {
    if (life_ == Life::removed) return *this;
    destroy();
    return world_->replace(*this, kind);
}

void Instance::lay_down(const Fading& fading) {
    if (life_ == Life::removed) return;
    world_->marks_.lay(kind_, depth, picture(), fading);
    world_->population_.remove(*this);
}

void Instance::move(double heading, double pixels_per_frame) {
    direction = heading;
    speed = pixels_per_frame;
}

void Instance::glide(double heading, double pixels_per_frame, int frames) {
    move(heading, pixels_per_frame);
    arm(Alarms::end_of_glide, frames);
}

void Instance::follow(std::span<const Vec> path, double pixels_per_frame, PathEnd end) {
    path_ = {path, pixels_per_frame, end};
}

void Instance::wrap_horizontally(double margin) {
    const double width = world_->room_size().x;
    // With a width of 640 and a margin of 20, an x of -21 becomes 659, still short of 660, so it
    // does not jump straight back.
    if (position.x < -margin)
        position.x += width + 2 * margin;
    else if (position.x > width + margin)
        position.x -= width + 2 * margin;
}

void Instance::show(Sprite picture, double first_frame, double frames_per_frame) {
    sprite = picture;
    frame = first_frame;
    animation_speed = frames_per_frame;
}

const SpriteInfo& Instance::sprite_info() const {
    return world_->sprite_info(sprite);
}

bool Instance::overlaps(Kind kind) const {
    const Shape own = shape();
    bool found = false;
    world_->each(kind, [&](const Instance& other) {
        found = found || (&other != this && own.overlaps(other.shape()));
    });
    return found;
}

double Instance::gap_to(Kind kind) const {
    const Rect own = bounds();
    double nearest = std::numeric_limits<double>::infinity();
    world_->each(kind, [&](const Instance& other) {
        if (&other != this) nearest = std::min(nearest, gap(own, other.bounds()));
    });
    return nearest;
}

bool Instance::is_well_within(const Rect& area) const {
    const double reach = Shape::farthest_reach(sprite_info(), scale);
    return Rect{area.left + reach, area.top + reach, area.right - reach, area.bottom - reach}.contains(
        position);
}

void Instance::draw_self(Canvas& canvas) const {
    canvas.sprite(picture());
}

void Instance::opt_out(Event event) {
    world_->opt_out(kind_, event);
}

void Instance::apply_motion() {
    if (path_.is_under_way()) {
        position += path_.advance();
    } else if (speed != 0) {
        // Friction works against the sign of the speed: at 0.5, a speed of -3 becomes -2.5, while
        // 0.4 becomes 0 rather than turning backwards.
        speed = above(std::abs(speed), friction) ? speed - std::copysign(friction, speed) : 0;
        position += velocity();
    }
}

void Instance::animate() {
    previous_position = position;
    if (animation_speed == 0 || sprite == no_sprite) return;
    frame += animation_speed;
    const double frames = sprite_info().frames;
    if (below(frame, frames)) return;
    // Of 4 frames, 4.5 goes on at 0.5. A frame of 3.999995 already counts as the end, and max
    // turns its slightly negative remainder into 0.
    frame = std::fmod(std::max(frame - frames, 0.0), frames);
    on_animation_end();
}

void Instance::fire_due_alarms() {
    if (alarms_.take_if_due(Alarms::end_of_glide)) speed = 0;
    // Both conditions are asked again before each alarm, since on_alarm may remove the instance or
    // leave the room.
    for (int alarm = 0; alarm < Alarms::end_of_glide && is_live() && !world_->is_leaving_room(); ++alarm)
        if (alarms_.take_if_due(alarm)) on_alarm(alarm);
}

} // namespace murk
