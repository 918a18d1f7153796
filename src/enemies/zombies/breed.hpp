#pragma once

#include "enemies/bands.hpp"
#include "enemies/zombies/shamble.hpp"
#include "player/body.hpp"
#include "player/figure/contact_damage.hpp"
#include "player/guns/hurt.hpp"

// All in which one kind of zombie differs from another, in the tables of breeds.cpp. What the shots do
// to it is in the table of who hurts whom, in player/guns/hurts.cpp.

namespace murk {

/// Where it comes in.
struct Entrance {
    Kind marker;
    bool (*is_passed)(Vec position);
};

/// How it parts from a body that it overlaps; unless `who` is given, the two may stand as one. The row of
/// either of two zombies decides how they part, and where both name the other they agree.
struct Shove {
    Kind body;
    std::optional<Body::Yield> who;
    double stride = 1;
};

/// What a death leaves on the floor. Each fire is given as the farthest corner of where it may stand.
struct Remains {
    std::span<const Kind> pieces;
    std::span<const Vec> fires;       ///< Under the flamethrower; in green, under the nuke.
    std::span<const Vec> ray_fires{}; ///< Under the ray gun.
    bool has_second_puddle = false;
    bool follow_any_removal = false; ///< Otherwise only a kill leaves them.
};

/// A roll picks one of so many lots; the first lots are bones, the rest blanks.
struct BoneOdds {
    std::span<const Kind> bones;
    int lots_on_windows = 0;
    int lots_on_phones = lots_on_windows;
};

/// Which wave generators wait for it to be gone before they announce the next wave.
enum class Holds : std::uint8_t { no_wave, cornered_waves, every_wave };

/// What boss 2's spinning area does to it.
enum class Spun : std::uint8_t {
    untouched,
    drifts_off, ///< It moves itself out of the spin, by `spin_stride`.
    flung,      ///< The spin throws it out by as much, and it drifts off as well.
    torn,
};

/// How much harder than any other shove the spin parts a zombie from it.
inline constexpr double spin_stride = 70;

/// How the bosses treat it: boss 1 on its walk, and boss 2's body and spin.
struct UnderBosses {
    std::optional<Body::Yield> walk; ///< Who gives way when walking boss 1 meets it; unless given, they pass.
    bool shoved_by_body = false;     ///< Boss 2's body shoves it aside, and it moves itself off as well.
    Spun spin = Spun::untouched;

    [[nodiscard]] constexpr bool drifts_from_spin() const {
        return spin == Spun::drifts_off || spin == Spun::flung;
    }
};

struct Breed {
    std::span<const Sprite> looks;
    double animation_speed = 0.1;
    std::optional<double> mass{}; ///< Unless given, the area of its first look.
    Groans groans = zombie_groans;

    Entrance entrance;
    std::span<const Band<double>> speeds;
    double (*lunge)(Random& random); ///< Added to the length of each chasing step.
    std::span<const Shove> shoves;

    std::span<const Band<double>> healths;
    std::span<const Kind> other_contacts{};

    Harm harm; ///< To the player.
    bool falls_to_nuke = true;
    bool falls_in_pits = false; ///< Besides the kill zone that every zombie falls to.
    Holds holds_up = Holds::every_wave;
    UnderBosses under_bosses{};

    int arrival_score = 0;
    int kill_score = 100;
    bool has_nuke_bonus = true;
    /// Its removal counts in the saved total and shows the popup, and it is removed if it never comes in.
    bool is_tallied = true;
    Kind popup;
    Remains remains;
    BoneOdds bone_odds{};
};

} // namespace murk
