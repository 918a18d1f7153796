#include "platform/frame/instance.hpp"
#include "platform/frame/world.hpp"

namespace murk {
namespace {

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
    const SteppingRules& rules = world_->stepping;
    const auto kinds = obstacle ? std::span<const Kind>{&*obstacle, 1} : world_->kinds().solid_kinds();
    const auto obstacles = obstacles_near(*this, kinds, step_length * rules.look_ahead);
    const auto is_free = [&, own = shape()](Vec step) {
        return std::ranges::none_of(obstacles,
                                    [&](const Shape& other) { return own.moved(step).overlaps(other); });
    };

    const Vec way = goal - position;
    if (length(way) <= step_length) {
        if (is_free(way)) position = goal;
        return;
    }

    const double straight = direction_of(way);
    const double last_course = course.value_or(straight);
    for (double swerve = 0; swerve <= 180; swerve += rules.trial_spacing)
        for (const double trial : {straight - swerve, straight + swerve}) {
            if (above(std::abs(turn_between(last_course, trial)), rules.largest_turn)) continue;
            const Vec step = along(trial, step_length);
            if (!is_free(step) || !is_free(step * rules.look_ahead)) continue;
            position += step;
            course = trial;
            return;
        }
    if (rules.turns_on_the_spot) course = last_course + rules.largest_turn;
}

} // namespace murk
