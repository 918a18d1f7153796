#pragma once

#include "player/ammunition.hpp"
#include "player/body.hpp"
#include "shell/mode.hpp"
#include "support/test.hpp"

#include <algorithm>
#include <functional>

namespace murk {

/// Those whose rows give them a counter.
inline std::vector<Gun> guns_with_ammunition() {
    std::vector<Gun> guns;
    for (const GunRow& row : every_gun())
        if (row.magazine) guns.push_back(row.gun);
    return guns;
}

/// For a table of pinned cases: fails, naming the gun, for each gun that `is_due` picks and that no case
/// `covers`, so that a new gun is not left out of the table unseen.
template <std::ranges::range Cases, typename Covers>
void expect_a_case_for_every_gun(
    const Cases& cases, Covers covers,
    const std::function<bool(const GunRow&)>& is_due = [](const GunRow&) { return true; }) {
    for (const GunRow& row : every_gun()) {
        if (!is_due(row)) continue;
        EXPECT_TRUE(std::ranges::any_of(cases, [&](const auto& each) { return covers(each, row); }))
            << "the gun that fires " << row.rules.projectile << " is not tested";
    }
}

/// For `expect_a_case_for_every_gun`: a case that names its `gun` covers that gun.
inline constexpr auto by_its_gun = [](const auto& each, const GunRow& row) { return each.gun == row.gun; };

/// For `expect_a_case_for_every_gun`: a case whose `shot`, a member, is the gun's projectile covers that
/// gun.
template <typename Member>
constexpr auto by_its_shot(Member shot) {
    return [shot](const auto& each, const GunRow& row) {
        return std::invoke(shot, each) == row.rules.projectile;
    };
}

/// For `expect_a_case_for_every_gun`: the guns that can run dry,
inline bool has_a_magazine(const GunRow& row) {
    return row.magazine.has_value();
}

/// and those that lie on the floor, and in the shooting range.
inline bool has_a_drop(const GunRow& row) {
    return row.drop.has_value();
}

struct FieldSetup {
    Saved save{};
    Device device = Device::windows;
    Room room = play_room(Mode::no_escape, device);
    Kind player = Kind::objplay_weapon;
    std::vector<Placement> more{};
};

/// An arena without walls or waves: the player stands alone, and only what a test brings is there.
class Field : public Play {
public:
    static constexpr Vec centre{850, 480}; ///< Where the player starts.
    static constexpr Vec afar{300, 200};   ///< Well out of the player's way.
    static constexpr Vec top_marker{853, 300};
    static constexpr Vec side_marker{60, 371};
    static constexpr Vec aim_stick{1505, 825};
    static constexpr Vec walk_stick{165, 825};

    explicit Field(const FieldSetup& setup = {});

    [[nodiscard]] Instance& player() { return the(player_); }
    Body& add(Kind kind, Vec at = afar) { return World::as<Body>(spawn(kind, at)); }

    /// As a purchase would.
    void give(Gun gun, int rounds);
    /// Lays a drop at the player's feet, and runs the frame in which it is taken.
    Field& take(Kind drop);
    /// Holds the mouse or the aim stick.
    Play& fire_toward(double heading);
    /// Puts a shot on its victim for one frame of contact, and tells whether the victim stopped it.
    bool hit(const Instance& victim, Kind shot);
    /// How far the player gets in one frame.
    Vec step();
    int frames_until_gone(Kind kind);

private:
    Kind player_;
};

} // namespace murk
