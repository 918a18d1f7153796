#pragma once

#include "shell/object.hpp"

namespace murk {

/// What a projectile does on a hit, as bits.
struct Impact {
    static constexpr int bleeds = 1 << 0;
    static constexpr int thuds = 1 << 1;
    static constexpr int sparks = 1 << 2;
    static constexpr int rings = 1 << 3;
    static constexpr int kindles = 1 << 4;

    static constexpr int counts = 1 << 5;  ///< Toward the ray gun's achievement.
    static constexpr int hardens = 1 << 6; ///< It is twice as heavy from then on.
    static constexpr int shoves = 1 << 7;
    static constexpr int ends = 1 << 8;
};

/// Each projectile's Impact on one kind of victim.
struct ImpactRow {
    Kind victim;
    int pistol = 0;
    int rifle = 0;
    int pellet = 0;
    int bolt = 0;
    int tracer = 0;
};

/// The kinds on which that projectile has any impact.
[[nodiscard]] std::vector<Kind> victims_of(int ImpactRow::*projectile);
/// The victim must be of one of those kinds.
[[nodiscard]] const ImpactRow& impacts_on(const Instance& victim);
/// Makes what is seen and heard of an impact.
void throw_up(const Object& projectile, int impact, Vec at);

} // namespace murk
