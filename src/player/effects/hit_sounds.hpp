/*
 * Lists the sounds of a hit on flesh and tells whether one of a given set is playing, so that a
 * caller can avoid piling them up; an empty set counts as silent.
 */
#pragma once

#include "shell/object.hpp"

namespace murk {

inline constexpr Sound flesh_hits[]{Sound::shothit_1, Sound::shothit_2, Sound::shothit_3};

[[nodiscard]] inline bool is_any_playing(const Audio& audio, std::span<const Sound> sounds) {
    return std::ranges::any_of(sounds, [&](Sound sound) { return audio.is_playing(sound); });
}

} // namespace murk
