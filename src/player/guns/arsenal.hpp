#pragma once

#include "catalog/kind.hpp"
#include "catalog/sound.hpp"
#include "catalog/sprite.hpp"
#include "shell/question.hpp"
#include "shell/state.hpp"

#include <array>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

namespace murk {

/// The turns off the aim, in degrees, of which a projectile takes one at equal odds.
using Spread = std::span<const double>;

/// The screens that stop a gun's looping report as they come up. The gun itself stops it once it no longer
/// fires.
struct Silencers {
    bool pause;
    bool death_screen;
    bool notes; ///< The tutorial's.
};

/// How one gun looks, sounds and fires.
struct GunRules {
    enum class Report : std::uint8_t { every_shot, unless_playing, looping };
    enum class Action : std::uint8_t {
        single, ///< One shot, and one round, for each tick of the fire clock.
        pump,   ///< The same, but the round is taken by the pump that follows.
        stream, ///< A round in every frame, which does not count as a shot.
    };
    struct Flash {
        Kind kind;
        std::span<const double> turns; ///< Off the aim, one for each flash.
    };

    Sprite idle_pose;
    Sprite firing_pose;
    int pose_frames;
    int period; ///< Of the fire clock.
    Action action;
    Vec muzzle; ///< In the unturned pose.

    Kind projectile;
    std::span<const Spread> spreads; ///< One for each projectile of a shot.
    double speed;
    double speed_on_phones;
    bool has_tracer;

    double casing_distance; ///< Toward the muzzle. Unless 0, each shot throws one out.
    std::optional<Flash> flash;
    Sound sound;
    Report report;
    std::optional<Silencers> silenced_by; ///< For a report that loops, and for no other.
};

/// The counter of a gun that can run dry. Above `most`, it falls back to `falls_back_to`.
struct Magazine {
    int State::*rounds;
    int most;
    int falls_back_to;
};

/// The rounds that come from elsewhere than the gun's own drop.
struct Refills {
    int from_ammunition_drop;
    int from_ammunition_box; ///< In the pause shop.
};

/// What lies on the floor to be picked up, and the rounds that it pays.
struct GunDrop {
    Kind kind;
    Sprite look;
    bool is_small;
    int rounds;
    Kind lesson; ///< The shooting range's copy, which lasts.
    int lesson_rounds;
};

/// How the pause shop sells it: the button, the price in bones and the question, and what it hands over.
struct Sale {
    /// What its button does besides selling.
    enum class Duty : std::uint8_t {
        none,
        decide, ///< Made first, it decides for the whole shop whether anything is for sale.
        gift,   ///< The very first pause gives its price and points at it, until it is bought.
    };

    Kind button;
    Sprite picture;
    int price;
    Question question;
    Vec question_place;
    int rounds;
    bool adds_up; ///< To the rounds held, which the others replace.
    Duty duty;
};

/// All that makes one gun.
struct GunRow {
    Gun gun;
    std::optional<Magazine> magazine; ///< None for a gun that never runs dry.
    Refills refills;
    std::optional<GunDrop> drop;
    Sprite icon; ///< On the HUD.
    std::optional<Sale> sale;
    std::optional<Sound> voice; ///< Calls it out when it is picked up or bought.
    GunRules rules;
};

inline constexpr std::size_t gun_count = index_of(Gun::count) - 1;

/// Every gun, in the order of `Gun`.
[[nodiscard]] std::span<const GunRow> every_gun();
/// Throws for no gun.
[[nodiscard]] const GunRow& row_of(Gun gun);
/// The looping reports that this screen stops, in the order of `Gun`.
[[nodiscard]] std::vector<Sound> loops_silenced_by(bool Silencers::*screen);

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
