#pragma once

#include "shell/look.hpp"
#include "shell/object.hpp"

namespace murk {

/// A player in the chicken costume squawks at every bang.
inline void startle_chicken(const Object& bang) {
    if (look_of(bang.state()) == Look::chicken) bang.play(Sound::snd_chickdead);
}

} // namespace murk
