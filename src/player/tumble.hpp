#pragma once

#include "platform/frame/random.hpp"

namespace murk {

/// The degrees a frame by which something that is flung away turns: a casing, a droplet, a limb.
[[nodiscard]] inline double random_tumble(Random& random) {
    return random.pick({8, -8, 5, 3, -5, -3});
}

} // namespace murk
