#pragma once

#include "shell/object.hpp"

namespace murk {

/// Clears the field of all but the second boss and Pacifism's zombies, and starts steroids.
void set_off_nuke(Object& from);

} // namespace murk
