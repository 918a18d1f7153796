/*
 * Fills in the style of a flying body part, fixing its animation speed and its 800-frame wait
 * before fading.
 */
#pragma once

#include "player/effects/debris.hpp"

namespace murk {

constexpr DebrisStyle body_part(int top_speed, std::span<const Sprite> pictures = {}, Scale scale = 1,
                                double fade = 0.01) {
    return {{.scale = scale, .animation_speed = 0.8, .fade = fade, .fade_after = 800}, top_speed, pictures};
}

} // namespace murk
