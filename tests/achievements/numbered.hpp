/*
 * Finds kinds and pictures by their numbered names, so that tests can loop over numbers instead of
 * listing constants.
 */
#pragma once

#include "support/test.hpp"

namespace murk {

inline constexpr int achievement_count = 21;

/// The kind of that name and number, such as obj_badge_7.
inline Kind numbered_kind(Play& play, const std::string& stem, int number) {
    const Kinds& kinds = play.world().kinds();
    for (std::size_t index = 0; index < kinds.size(); ++index)
        if (kinds.name(static_cast<Kind>(index)) == stem + std::to_string(number))
            return static_cast<Kind>(index);
    // A missing name throws, which fails the test, instead of returning a wrong kind.
    throw std::runtime_error{"no " + stem + std::to_string(number)};
}

inline std::string name_of_picture(const Instance& instance) {
    return testing::PrintToString(instance.sprite);
}

} // namespace murk
