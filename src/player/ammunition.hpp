#pragma once

#include "shell/state.hpp"

namespace murk {

inline constexpr Gun guns_with_ammunition[]{Gun::rifle, Gun::shotgun, Gun::ray, Gun::flamethrower};

/// A gun's counter. Null for the pistol and for no gun.
constexpr int* ammunition_of(State& state, Gun gun) {
    switch (gun) {
    case Gun::rifle: return &state.ak47ammo;
    case Gun::flamethrower: return &state.flameammo;
    case Gun::shotgun: return &state.shotammo;
    case Gun::ray: return &state.spaceammo;
    default: return nullptr;
    }
}

constexpr void empty_all_guns_but(State& state, Gun spared) {
    for (const Gun gun : guns_with_ammunition)
        if (gun != spared) *ammunition_of(state, gun) = 0;
}

} // namespace murk
