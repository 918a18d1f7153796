#pragma once

#include "shell/object.hpp"

namespace murk {

/// A player in the chicken costume squawks at every bang.
inline void startle_chicken(const Object& bang) {
    constexpr double chicken_skin = 3;
    if (bang.state().playerskin == chicken_skin) bang.play(Sound::snd_chickdead);
}

} // namespace murk
