#pragma once

#include "catalog/kind.hpp"
#include "catalog/sound.hpp"
#include "catalog/sprite.hpp"
#include "shell/state.hpp"

#include <array>
#include <span>

namespace murk {

/// The turns off the aim, in degrees, of which a projectile takes one at equal odds.
using Spread = std::span<const double>;

/// How one gun looks, sounds and fires.
struct GunRules {
    enum class Report : std::uint8_t { every_shot, unless_playing, looping };
    enum class Action : std::uint8_t {
        single, ///< One shot, and one round, for each tick of the fire clock.
        pump,   ///< The same, but the round is taken by the pump that follows.
        stream, ///< A round in every frame, which does not count as a shot.
    };

    Sprite idle_pose = Sprite::spr_g_none;
    Sprite firing_pose = Sprite::spr_g_none;
    int pose_frames = 0;
    int period = 0; ///< Of the fire clock.
    Action action = Action::single;
    Vec muzzle; ///< In the unturned pose.

    Kind projectile{};
    std::span<const Spread> spreads; ///< One for each projectile of a shot.
    double speed = 0;
    double speed_on_phones = speed;
    bool has_tracer = false;

    double casing_distance = 0; ///< Toward the muzzle. Unless 0, each shot throws one out.
    Kind flash = Kind::pist_flare;
    std::span<const double> flash_turns; ///< One for each flash.
    Sound sound{};
    Report report = Report::every_shot;
};

/// The rules of every gun, in the order of `Gun`.
struct Arsenal {
    std::array<GunRules, index_of(Gun::ray) + 1> guns;

    constexpr GunRules& operator[](Gun gun) { return guns.at(index_of(gun)); }
    constexpr const GunRules& operator[](Gun gun) const { return guns.at(index_of(gun)); }
};

extern const Arsenal player_arsenal;
extern const Arsenal touch_player_arsenal;

} // namespace murk
