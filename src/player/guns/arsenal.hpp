#pragma once

#include "catalog/kind.hpp"
#include "catalog/sound.hpp"
#include "catalog/sprite.hpp"
#include "shell/given.hpp"
#include "shell/question.hpp"
#include "shell/state.hpp"

#include <array>
#include <optional>
#include <span>
#include <stdexcept>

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

    Given<Sprite> idle_pose;
    Given<Sprite> firing_pose;
    Given<int> pose_frames;
    Given<int> period; ///< Of the fire clock.
    Action action = Action::single;
    Given<Vec> muzzle; ///< In the unturned pose.

    Given<Kind> projectile;
    Given<std::span<const Spread>> spreads; ///< One for each projectile of a shot.
    Given<double> speed;
    double speed_on_phones = speed;
    bool has_tracer = false;

    double casing_distance = 0; ///< Toward the muzzle. Unless 0, each shot throws one out.
    Kind flash = Kind::pist_flare;
    std::span<const double> flash_turns; ///< One for each flash.
    Given<Sound> sound;
    Report report = Report::every_shot;
};

/// The counter of a gun that can run dry. Above `most`, it falls back to `falls_back_to`.
struct Magazine {
    Given<int State::*> rounds;
    Given<int> most;
    Given<int> falls_back_to;
};

/// The rounds that come from elsewhere than the gun's own drop.
struct Refills {
    Given<int> from_ammunition_drop;
    Given<int> from_ammunition_box; ///< In the pause shop.
};

/// What lies on the floor to be picked up, and the rounds that it pays.
struct GunDrop {
    Given<Kind> kind;
    Given<Sprite> look;
    Given<bool> is_small;
    Given<int> rounds;
    Given<Kind> lesson; ///< The shooting range's copy, which lasts.
    Given<int> lesson_rounds;
};

/// How the pause shop sells it: the button, the price in bones and the question, and what it hands over.
struct Sale {
    Given<Kind> button;
    Given<Sprite> picture;
    Given<int> price;
    Question question; ///< Whose names are all given.
    Given<int> rounds;
    Given<bool> adds_up; ///< To the rounds held, which the others replace.
};

/// All that makes one gun.
struct GunRow {
    Given<Gun> gun;
    Given<std::optional<Magazine>> magazine; ///< None for a gun that never runs dry.
    Given<Refills> refills;
    Given<std::optional<GunDrop>> drop;
    Given<Sprite> icon; ///< On the HUD.
    Given<std::optional<Sale>> sale;
    Given<std::optional<Sound>> voice; ///< Calls it out when it is picked up or bought.
    Given<GunRules> rules;
};

inline constexpr std::size_t gun_count = index_of(Gun::count) - 1;

/// Every gun, in the order of `Gun`.
[[nodiscard]] std::span<const GunRow> every_gun();
/// Throws for no gun.
[[nodiscard]] const GunRow& row_of(Gun gun);

[[nodiscard]] constexpr std::size_t index_in_rows(Gun gun) {
    if (gun == Gun::none || gun == Gun::count) throw std::logic_error{"that is no gun"};
    return index_of(gun) - 1;
}

/// The rules of every gun, in the order of `Gun`.
struct Arsenal {
    std::array<GunRules, gun_count> guns;

    /// Throws for no gun.
    [[nodiscard]] constexpr const GunRules& operator[](Gun gun) const { return guns[index_in_rows(gun)]; }
};

extern const Arsenal player_arsenal;
extern const Arsenal touch_player_arsenal;

} // namespace murk
