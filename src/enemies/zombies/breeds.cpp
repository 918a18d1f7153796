// The kinds of zombie: each one's breed, and the classes of the two that do more than their breed says.

#include "enemies/kinds.hpp"
#include "enemies/zombies/zombie.hpp"

namespace murk {
namespace {

// Looks

constexpr Sprite walker_looks[]{Sprite::spr_zom_1, Sprite::spr_zom_2, Sprite::spr_zom_3, Sprite::spr_zom_4,
                                Sprite::spr_zom_5, Sprite::spr_zom_6, Sprite::spr_zom_7};
constexpr Sprite mouse_looks[]{Sprite::spr_zom_s1, Sprite::spr_zom_s2};
constexpr Sprite big_looks[]{Sprite::spr_zom_big1, Sprite::spr_zom_big2, Sprite::spr_zom_big3,
                             Sprite::spr_zom_big4, Sprite::spr_zom_big5};
constexpr Groans squeaks{Sound::snd_mouse1, Sound::snd_mouse2, Sound::snd_mouse3};

// Walking

constexpr Entrance from_above{Kind::zombiemoveto, [](Vec at) { return at.y >= 0; }};
// x must exceed 5, so a zombie at exactly 5 is still coming in.
constexpr Entrance from_the_left{Kind::zombiemoveto2, [](Vec at) { return at.x > 5; }};

double lurch(Random& random) {
    return random.whole(5);
}

double dart(Random& random) {
    return random.real(3, 10);
}

// clang-format off
using ByLevel = Band<double>[];
// Read once, at creation, and kept: a zombie already out does not speed up when the level rises. A
// walker made at level 12 gets 12 plus up to 2, before the lunge.
constexpr ByLevel walker_speeds  {{0, 5}, {5,  7}, {7,  9}, {10, 10}, {12, 12}, {15, 15}, {18, 17}, {20, 20}};
constexpr ByLevel walker2_speeds {{0, 7}, {5,  9}, {7, 12}, {10, 15}, {12, 18}, {15, 20}, {18, 23}, {20, 25}};
constexpr ByLevel mouse_speeds   {{0, 9}, {5, 12}, {7, 15}, {10, 18}, {12, 20}, {15, 25}, {18, 28}, {20, 31}};
constexpr ByLevel big_speeds     {{0, 2}, {5,  4}, {7,  6}, {10,  8}, {12, 10}, {15, 14}, {18, 16}, {20, 20}};
constexpr ByLevel pacifist_speeds{{0, 5}, {5,  7}, {7,  8}, {10,  9}, {12, 10}, {15, 11}, {18, 12}, {20, 13},
                                  {24, 14}, {27, 15}, {30, 16}, {34, 17}};

constexpr ByLevel walker_healths  {{0,  20}, {10,  25}, {16,  30}, {20,  35}, {26,  40}};
constexpr ByLevel walker2_healths {{0,  30}, {10,  33}, {16,  38}, {20,  42}, {26,  45}};
constexpr ByLevel mouse_healths   {{0,  14}, {10,  16}, {16,  20}, {20,  22}, {26,  27}};
constexpr ByLevel mouse2_healths  {{0,  20}, {10,  23}, {16,  25}, {20,  27}, {26,  30}};
constexpr ByLevel big_healths     {{0, 200}, {10, 220}, {16, 230}, {20, 240}, {26, 250}};
constexpr ByLevel pacifist_healths{{0,  20}};
// clang-format on

// Crowding

using enum Body::Yield;
// With an empty yield, traits_of registers no contact for the row and on_touch passes it over, so
// the row itself parts nothing.
constexpr std::optional<Body::Yield> neither{};

// Yields are told from the side of the breed that owns the row. A walker gives way to a mouse here
// by `self`, and mouse_shoves says the same by `other`; change both together.
constexpr Shove walker_shoves[]{
    {Kind::zombiewalker, both},
    {Kind::zombiewalker_big, self},
    {Kind::zombiemouse, self},
    {Kind::obj_cancan, both},
};
// walker_shoves has no row for zombiewalker2, so the row for zombiewalker here alone parts the two
// kinds.
constexpr Shove walker2_shoves[]{
    {Kind::zombiewalker2, both},
    {Kind::zombiewalker, both},
    {Kind::zombiewalker_big, self},
    {Kind::zombiemouse, self},
};
constexpr Shove mouse_shoves[]{
    {Kind::zombiemouse, both}, {Kind::zombiewalker, other}, {Kind::zombiewalker_big, self}};
constexpr Shove mouse2_shoves[]{
    {Kind::zombiemouse, both},     {Kind::zombiewalker, other},    {Kind::zombiewalker_big, self},
    {Kind::zombiemouse2, neither}, {Kind::zombiewalker2, neither},
};
constexpr Shove big_shoves[]{
    {Kind::zombiewalker_big, both}, {Kind::zombiewalker2, other}, {Kind::zombiewalker, other}};
constexpr Shove pacifist_shoves[]{
    {Kind::zombiewalker, both},   {Kind::zombiepacifist, neither}, {Kind::zombiewalker2, neither},
    {Kind::zombiemouse, neither}, {Kind::zombiemouse2, neither},   {Kind::zombiewalker_big, neither},
};

constexpr Kind walker_contacts[]{Kind::obj_mace, Kind::hitbox_objplayer};

// Remains

constexpr Kind splattered_corpse[]{Kind::obj_splat, Kind::bloodpubobj, Kind::limb_arm,
                                   Kind::limb_arm,  Kind::limb_legs,   Kind::limb_head};
// Drops the first piece, so obj_splat must stay at the front of splattered_corpse.
constexpr auto corpse = std::span{splattered_corpse}.subspan<1>();
constexpr Kind big_corpse[]{Kind::bloodpubobj, Kind::limb_armbig, Kind::limb_armbig, Kind::limb_legsbig,
                            Kind::limb_headbig};
constexpr Kind mouse_corpse[]{Kind::bloodpubobj, Kind::mousedead};

constexpr Vec fire_pair[]{{10, 10}, {-10, -10}};
// A repeated corner lights another fire within the same range; the big corpse burns with four.
constexpr Vec fire_quadruple[]{{30, 30}, {-10, -10}, {-10, -10}, {-5, -20}};

// Repeats weight the roll. Of the walker's 46 lots on Windows, 3 give objbonedrop, 2 objbonedrop2,
// 1 objbonedrop3 and 40 nothing.
constexpr Kind walker_bones[]{Kind::objbonedrop,  Kind::objbonedrop,  Kind::objbonedrop,
                              Kind::objbonedrop2, Kind::objbonedrop2, Kind::objbonedrop3};
constexpr Kind big_bones[]{Kind::objbonedrop2, Kind::objbonedrop2, Kind::objbonedrop3};

// The breeds

constexpr Breed walker{
    .looks = walker_looks,
    .mass = 600,
    .entrance = from_above,
    .speeds = walker_speeds,
    .lunge = lurch,
    .shoves = walker_shoves,
    .healths = walker_healths,
    .other_contacts = walker_contacts,
    .harm = {.reach = 50, .damage = 2},
    .under_bosses = {.walk = other, .shoved_by_body = true, .spin = Spun::torn},
    .popup = Kind::obj_100pts,
    .remains = {.pieces = splattered_corpse,
                .fires = fire_triple,
                .ray_fires = fire_pair,
                .follow_any_removal = true},
    .bone_odds = {.bones = walker_bones, .lots_on_windows = 46, .lots_on_phones = 36},
};

// No mass is given, so it comes from the picture, unlike the walker's fixed 600. The one lot
// count, 51, serves Windows and phones alike.
constexpr Breed walker2{
    .looks = walker_looks,
    .entrance = from_above,
    .speeds = walker2_speeds,
    .lunge = lurch,
    .shoves = walker2_shoves,
    .healths = walker2_healths,
    .harm = {.reach = 50, .damage = 1.9},
    .falls_in_pits = true,
    .holds_up = Holds::cornered_waves,
    .under_bosses = {.walk = other, .spin = Spun::flung},
    .popup = Kind::obj_100pts,
    .remains = {.pieces = corpse, .fires = fire_triple, .ray_fires = fire_triple, .follow_any_removal = true},
    .bone_odds = {walker_bones, 51},
};

// With no bones roll_for_bone stops at once, and with no ray_fires the ray gun lights nothing. The
// remains come from die() alone, so a mouse removed for not arriving leaves no corpse.
constexpr Breed mouse{
    .looks = mouse_looks,
    .animation_speed = 0.3,
    .groans = squeaks,
    .entrance = from_above,
    .speeds = mouse_speeds,
    .lunge = lurch,
    .shoves = mouse_shoves,
    .healths = mouse_healths,
    .harm = {.reach = 60, .damage = 1},
    .popup = Kind::obj_50pts,
    .remains = {.pieces = mouse_corpse, .fires = fire_triple},
};

// Starts as a copy of mouse, so a change there to the looks, speeds, damage or remains carries
// over here unless a line below replaces it.
constexpr Breed mouse2 = [] {
    Breed breed = mouse;
    breed.entrance = from_the_left;
    breed.lunge = dart;
    breed.shoves = mouse2_shoves;
    breed.healths = mouse2_healths;
    breed.has_nuke_bonus = false;
    breed.harm.shakes = false;
    breed.holds_up = Holds::cornered_waves;
    breed.under_bosses.spin = Spun::drifts_off;
    return breed;
}();

constexpr Breed big_walker{
    .looks = big_looks,
    .animation_speed = 0.15,
    .entrance = from_above,
    .speeds = big_speeds,
    .lunge = lurch,
    .shoves = big_shoves,
    .healths = big_healths,
    .harm = {.reach = 50, .damage = 2},
    .under_bosses = {.walk = both, .spin = Spun::drifts_off},
    .kill_score = 500,
    .popup = Kind::obj_500pts,
    .remains = {.pieces = big_corpse, .fires = fire_quadruple, .has_second_puddle = true},
    .bone_odds = {big_bones, 31},
};

// Pays 100 on arrival, besides what die() adds. Being untallied, it gets its popup from die(),
// since on_destroy returns early. follow_any_removal must stay false for such a breed: die() would
// leave the remains to on_destroy, which never reaches them.
constexpr Breed pacifist{
    .looks = walker_looks,
    .entrance = from_above,
    .speeds = pacifist_speeds,
    .lunge = lurch,
    .shoves = pacifist_shoves,
    .healths = pacifist_healths,
    .harm = {.reach = 50, .damage = 2},
    .falls_to_nuke = false,
    .holds_up = Holds::no_wave,
    .arrival_score = 100,
    .has_nuke_bonus = false,
    .is_tallied = false,
    .popup = Kind::scoreshow,
    .remains = {.pieces = corpse, .fires = fire_triple},
};

/// The only kind that draws the player's blood itself, falls to the mace or is sent drifting by boss 2.
class Walker final : public Zombie {
public:
    using Zombie::Zombie;

private:
    // Adds its own effects and then hands on to Zombie::on_touch, which still does the shoves and
    // the hurts. Against boss 2's body the walker moves 2 away first, and the base then pushes it
    // apart as well.
    void on_touch(Instance& body) override {
        if (body.kind() == Kind::hitbox_objplayer) spawn(Kind::playerbleeding, body.position);
        if (body.kind() == Kind::obj_mace) fall_to_mace();
        if (body.kind() == Kind::obj_bosssolid_hbox) move(direction_of(position - body.position), 2);
        Zombie::on_touch(body);
    }

    // Bypasses die(), so it scores and counts the kill itself. destroy() already leaves the
    // splattered corpse through on_destroy, and the loop adds a second set of pieces without the
    // splat. The cry is heard in 2 of 4 rolls, against 2 of 10 in die().
    void fall_to_mace() {
        roll_death_cry(*this, 4);
        ++state().zombieskilled;
        state().levelscore += walker.kill_score;
        destroy();
        for (const Kind piece : corpse)
            spawn(piece);
    }
};

class Walker2 final : public Zombie {
public:
    using Zombie::Zombie;

private:
    void on_input() override {
        // Goes straight to destroy(): on_destroy still tallies the zombie and leaves its remains,
        // but the scoring in die() is skipped.
        if (input().key(Key::u).pressed) destroy();
    }
};

template <class Class = Zombie>
void add_breed(Kinds& kinds, Kind kind, const Breed& breed) {
    // Each zombie keeps a reference to its breed, so the address must outlive them all; breeds
    // declared at namespace scope do.
    kinds.add<Class>(kind, Zombie::traits_of(kind, breed), &breed);
}

} // namespace

void add_zombies(Kinds& kinds) {
    Zombie::add_families(kinds);
    add_breed<Walker>(kinds, Kind::zombiewalker, walker);
    add_breed<Walker2>(kinds, Kind::zombiewalker2, walker2);
    add_breed(kinds, Kind::zombiewalker_big, big_walker);
    add_breed(kinds, Kind::zombiemouse, mouse);
    add_breed(kinds, Kind::zombiemouse2, mouse2);
    add_breed(kinds, Kind::zombiepacifist, pacifist);
    for (const Entrance& entrance : {from_above, from_the_left})
        kinds.add(entrance.marker, {.visible = false});
}

} // namespace murk
