#pragma once

#include "shell/object.hpp"

#include <span>

namespace murk {

// What the two bosses have in common.

inline constexpr double full_boss_health = 100;

[[nodiscard]] constexpr bool is_spent(double boss_health) {
    return below(boss_health, 1);
}

/// Left and right foot in turn.
class Footsteps {
public:
    [[nodiscard]] Sound next() {
        left_ = !left_;
        return left_ ? Sound::step2 : Sound::step1;
    }

private:
    bool left_ = false;
};

/// The blood, the pieces, the flash and the fanfare of a kill, where `boss` stands. It scores nothing.
void burst_apart(Object& boss, std::span<const Kind> pieces);

} // namespace murk
