#pragma once

#include "player/range.hpp"
#include "shell/object.hpp"

// Who hurts whom: one row for each shot and each victim, in hurts.cpp. The victim takes the damage in
// its own handler, and the shot throws up what the hit shows in its own.
//
// The order of the rows means nothing. A row for a kind beats a row for its family, and a row for some
// fights beats one for every fight; two rows that could answer the same case at the same rank are
// refused, by the build where it can see them and otherwise by the lookup.
//
// Beside the rows, the covers: where one victim's mask lies over another's (boss 2's shield over the edge
// of its open back), a shot that the cover stops and that touches both in one frame passes the covered
// one by, whichever lies nearer on its way, and is spent on the cover; unless it comes from behind.

namespace murk {

/// What a shot throws up on a hit, as bits, and what else it does there itself.
struct Impact {
    static constexpr int bleeds = 1 << 0;
    static constexpr int thuds = 1 << 1;
    static constexpr int sparks = 1 << 2;
    static constexpr int rings = 1 << 3;
    static constexpr int kindles = 1 << 4;

    static constexpr int counts = 1 << 5;    ///< Toward the ray gun's achievements.
    static constexpr int hardens = 1 << 6;   ///< It is twice as heavy from then on.
    static constexpr int shoves = 1 << 7;    ///< It pushes the victim away.
    static constexpr int smoulders = 1 << 8; ///< It burns out soon.
};

/// Health lost: a fixed part, and a part that the damage stat multiplies.
struct Damage {
    double fixed = 0;
    double scaled = 0;

    [[nodiscard]] constexpr double times(double statdamage) const {
        return scaled == 0 ? fixed : fixed + scaled * statdamage;
    }
};

/// How a hit holds the victim up.
enum class Flinch : std::uint8_t {
    none,
    stunned,      ///< For ten frames.
    jolted,       ///< Stunned for a single frame.
    kept_stunned, ///< A running stun starts over, but a free victim stays free.
    freed,        ///< A running stun ends.
};

/// What one frame of contact between a shot and a victim does.
struct Hurt {
    Kind shot;
    Kind victim; ///< A kind or a family.
    Damage damage{};
    int score = 0;      ///< Added to the run's.
    int stains = 0;     ///< Blood left on the floor by the victim.
    bool stops = false; ///< The shot is spent: see `land`.
    Flinch flinch = Flinch::none;
    int throws = 0;              ///< The Impact on the shot's side.
    Range levels{};              ///< For victims that grow harder in later fights.
    bool harmless_above = false; ///< No damage while the victim is above the room.
    bool clangs = false;         ///< The victim rings out.
    bool kills = false;          ///< The victim is blown apart at once, whatever its health.

    /// Whether the victim does anything about it.
    [[nodiscard]] constexpr bool is_felt() const {
        return damage.fixed != 0 || damage.scaled != 0 || score != 0 || stains != 0 ||
               flinch != Flinch::none || clangs || kills;
    }
};

/// What one bit of an Impact makes where the shot strikes.
struct Spray {
    int impact;
    Kind kind;
    int count = 1;
};

/// Null if the shot passes the victim by. Throws, naming both, if two rows answer at the same rank.
[[nodiscard]] const Hurt* hurt_of(const Kinds& kinds, Kind shot, Kind victim, int level);
/// As above, and null too while the shot also touches, not from behind, a victim that covers this one
/// and that stops it.
[[nodiscard]] const Hurt* hurt_of(const Instance& shot, const Instance& victim, int level);
/// For the touches of a victim of that kind and those families: the shots that it feels.
[[nodiscard]] std::vector<Kind> shots_felt_by(Kind victim, std::span<const Kind> families,
                                              std::vector<Kind> others = {});
/// For the touches of a shot: the victims on which it throws up anything, or which stop it.
[[nodiscard]] std::vector<Kind> victims_of(Kind shot);
/// Every row, for the tests.
[[nodiscard]] std::span<const Hurt> every_hurt();
/// What each bit of an Impact makes, for the tests.
[[nodiscard]] std::span<const Spray> every_spray();
/// The shot's side of a hit, in its own handler: makes at `at` what the row throws up, and takes the shot
/// out if the row stops it and the victim feels nothing. A victim that feels the hit takes the shot out
/// itself, in `Victim::take`, for the muzzle flash and the shotgun's blast have no handler of their own.
void land(Object& shot, const Hurt& hurt, Vec at);

} // namespace murk
