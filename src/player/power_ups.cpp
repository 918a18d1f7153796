/*
 * A start sets a flag in the shared state, arms an alarm on `totalscoreshow` and spawns followers;
 * the matching end clears the flag and destroys them.
 */
#include "player/power_ups.hpp"

namespace murk {
namespace {

constexpr int steroids_frames = 300;
constexpr int super_speed_frames = 200;

} // namespace

void start_steroids(Object& from) {
    from.state().roids = true;
    from.arm_all(Kind::totalscoreshow, steroids_timer, steroids_frames);
    from.spawn(Kind::roidsfollow1);
    from.spawn(Kind::roidsfollow2);
}

void start_super_speed(Object& from) {
    from.state().superspeed = true;
    from.arm_all(Kind::totalscoreshow, super_speed_timer, super_speed_frames);
    from.spawn(Kind::followforspeed);
}

// Destroys by kind, not by instance, so followers from several starts go together.
void end_steroids(Object& from) {
    from.state().roids = false;
    from.destroy_all({Kind::roidsfollow1, Kind::roidsfollow2});
}

void end_super_speed(Object& from) {
    from.state().superspeed = false;
    from.destroy_all(Kind::followforspeed);
}

} // namespace murk
