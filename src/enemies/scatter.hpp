#pragma once

#include "shell/object.hpp"

namespace murk {

/// The square in which a generator's zombies gather.
inline constexpr Vec muster_square{300, 300};

/// Spawns each at a random place of the rectangle that has one corner at `from`. A side that is negative
/// reaches left, or up.
inline void scatter(Object& from, Kind kind, int count, Vec sides = muster_square) {
    for (int made = 0; made < count; ++made)
        from.spawn(kind, from.position + Vec{from.random().real(sides.x), from.random().real(sides.y)});
}

} // namespace murk
