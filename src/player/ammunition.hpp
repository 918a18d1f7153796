#pragma once

#include "player/guns/arsenal.hpp"

namespace murk {

/// A gun's counter. Null for no gun, and for a gun whose row gives it none.
inline int* ammunition_of(State& state, Gun gun) {
    if (gun == Gun::none) return nullptr;
    const std::optional<Magazine>& magazine = row_of(gun).magazine;
    return magazine ? &(state.*magazine->rounds) : nullptr;
}

inline void empty_all_guns_but(State& state, Gun spared) {
    for (const GunRow& row : every_gun())
        if (const std::optional<Magazine>& magazine = row.magazine; magazine && row.gun != spared)
            state.*magazine->rounds = 0;
}

} // namespace murk
