#pragma once

#include "shell/object.hpp"

namespace murk {

/// The alarm of `shakemace` that puts the view to rest.
inline constexpr int end_of_shake = 6;

/// Shakes the view for so many frames, or for good in a room without a `shakemace`.
inline void shake_for(Object& from, Shake shake, int frames) {
    from.state().shakenow = shake;
    from.arm_all(Kind::shakemace, end_of_shake, frames);
}

} // namespace murk
