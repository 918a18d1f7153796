// A zombie's end. What it scores and leaves goes by the gun in hand and the nuke flag, not by the cause.

#include "enemies/scatter.hpp"
#include "enemies/zombies/zombie.hpp"

namespace murk {
namespace {

constexpr int burning_score = 100;

void roll_burning_cry(const Object& who) {
    if (who.random().one_in(4)) who.play(Sound::snd_zombiedead);
}

} // namespace

// Rolls 0 to deaths - 1, and only 1 and 2 sound: with 10 deaths, one in five is heard.
void roll_death_cry(const Object& who, int deaths) {
    const int playdead = who.random().whole(deaths - 1);
    if (playdead == 1) who.play(Sound::snd_zombiedead);
    if (playdead == 2) who.play(Sound::zombiedies2);
}

// A flamethrower kill pays a flat 100 and leaves zombieskilled alone. The nuke bonus is added to
// either: a big walker shot under the nuke pays 500 + 100.
void Zombie::die() {
    if (state().gun == Gun::flamethrower) {
        roll_burning_cry(*this);
        state().levelscore += burning_score;
    } else {
        roll_death_cry(*this, 10);
        ++state().zombieskilled;
        state().levelscore += breed_.kill_score;
    }
    if (state().nuke && breed_.has_nuke_bonus) {
        roll_burning_cry(*this);
        state().levelscore += burning_score;
    }

    destroy();
    if (!breed_.is_tallied) spawn(breed_.popup);
    // Breeds with the flag fall apart in on_destroy; without this test they would do so twice.
    if (!breed_.remains.follow_any_removal) fall_apart();
}

// Skips die(), so no kill is scored here; the tally and the popup still come from on_destroy.
void Zombie::blow_up() {
    spawn(Kind::bloodpubobj);
    light(Kind::firescreate, fire_triple);
    destroy();
}

void Zombie::on_destroy() {
    if (!breed_.is_tallied) return;
    ++state().deadzombie;
    // Comes after the count, so that the saved total includes this zombie.
    writevars();
    roll_for_bone();
    if (breed_.remains.follow_any_removal) fall_apart();
    spawn(breed_.popup);
}

void Zombie::roll_for_bone() {
    const BoneOdds& odds = breed_.bone_odds;
    // Stops before the roll, as a breed without bones has 0 lots and would ask for a number up to
    // -1.
    if (odds.bones.empty()) return;
    const auto lot =
        index_of(random().whole((on_windows() ? odds.lots_on_windows : odds.lots_on_phones) - 1));
    if (lot < odds.bones.size()) spawn(odds.bones[lot]);
}

void Zombie::fall_apart() {
    const Remains& remains = breed_.remains;
    const auto leave_pieces = [&] {
        for (const Kind piece : remains.pieces)
            spawn(piece);
        if (remains.has_second_puddle) scatter(*this, Kind::bloodpubobj, 1, {20, 20});
    };

    leave_pieces();
    if (state().gun == Gun::flamethrower) light(Kind::firescreate, remains.fires);
    if (state().gun == Gun::ray) light(Kind::firecreate_green, remains.ray_fires);
    // Comes on top of any fires from the gun: a second set of pieces, and green fires at the
    // flamethrower's corners.
    if (state().nuke && breed_.has_nuke_bonus) {
        leave_pieces();
        light(Kind::firecreate_green, remains.fires);
    }
}

void Zombie::light(Kind fire, std::span<const Vec> corners) {
    for (const Vec corner : corners)
        scatter(*this, fire, 1, corner);
}

} // namespace murk
