#pragma once

#include "shell/object.hpp"

namespace murk {

/// The alarms of `totalscoreshow`, the run's clock, that end the timed power-ups.
enum PowerUpTimer { steroids_timer = 10, super_speed_timer = 11 };

// Starting one again restarts its timer. Its effects are made at `from`'s position.
void start_steroids(Object& from);
void start_super_speed(Object& from);
void end_steroids(Object& from);
void end_super_speed(Object& from);

} // namespace murk
