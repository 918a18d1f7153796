/*
 * Moves an instance one step toward a goal and around obstacles. The shapes nearby are gathered
 * once per call, then headings are tried outward from the straight one until one is free. The
 * heading taken is kept in `course`, which limits how far the next call may turn.
 */
#include "platform/frame/instance.hpp"
#include "platform/frame/world.hpp"

namespace murk {
namespace {

constexpr double largest_turn = 80;
constexpr double trial_spacing = 20;
constexpr double look_ahead = 3; ///< In steps.

/// Those within reach, less the ones it already stands in: otherwise it could never leave them.
std::vector<Shape> obstacles_near(const Instance& walker, std::span<const Kind> kinds, double reach) {
    std::vector<Shape> obstacles;
    const Shape own = walker.shape();
    for (const Kind kind : kinds)
        walker.world().each(kind, [&](const Instance& other) {
            const Shape shape = other.shape();
            if (gap(own.bounds(), shape.bounds()) <= reach && !own.overlaps(shape))
                obstacles.push_back(shape);
        });
    return obstacles;
}

} // namespace

void Instance::step_toward(Vec goal, double step_length, std::optional<Kind> obstacle) {
    const auto kinds = obstacle ? std::span<const Kind>{&*obstacle, 1} : world_->kinds().solid_kinds();
    const auto obstacles = obstacles_near(*this, kinds, step_length * look_ahead);
    const auto is_free = [&, own = shape()](Vec step) {
        return std::ranges::none_of(obstacles,
                                    [&](const Shape& other) { return own.moved(step).overlaps(other); });
    };

    const Vec way = goal - position;
    // Within one step of the goal it lands exactly on it or, if that place is taken, stays put
    // without trying to swerve.
    if (length(way) <= step_length) {
        if (is_free(way)) position = goal;
        return;
    }

    const double straight = direction_of(way);
    const double last_course = course.value_or(straight);
    for (double swerve = 0; swerve <= 180; swerve += trial_spacing)
        for (const double trial : {straight - swerve, straight + swerve}) {
            // With a last course of 0 and the goal at 90, straight on is refused as 90 exceeds 80,
            // and 70 is the first heading tried.
            if (above(std::abs(turn_between(last_course, trial)), largest_turn)) continue;
            const Vec step = along(trial, step_length);
            // Only the places one and three steps on are tested, not those between.
            if (!is_free(step) || !is_free(step * look_ahead)) continue;
            position += step;
            course = trial;
            return;
        }
    // A course of 0 becomes 80, so the next call may try headings up to 160.
    course = last_course + largest_turn; // Blocked: it turns on the spot.
}

} // namespace murk
