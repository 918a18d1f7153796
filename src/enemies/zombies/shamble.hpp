#pragma once

#include "shell/object.hpp"

#include <array>

// How the dead walk, turn and moan.

namespace murk {

inline constexpr int frames_to_first_step = 12;
inline constexpr int frames_to_first_groan = 100;

using Groans = std::array<Sound, 3>;
inline constexpr Groans zombie_groans{Sound::snd_zombie1, Sound::snd_zombie2, Sound::snd_zombie3};

/// Uneven, so that a crowd never falls into step.
[[nodiscard]] double frames_to_next_step(Random& random);
[[nodiscard]] int frames_to_next_groan(Random& random);

/// Is heard only one time in seven.
void groan(const Object& who, const Groans& groans = zombie_groans);

/// One frame's turn. It overshoots once it is nearly there, which makes the figure twitch.
void turn_toward_player(Object& who);

} // namespace murk
