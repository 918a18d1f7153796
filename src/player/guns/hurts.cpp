#include "player/guns/hurt.hpp"

#include "player/kinds.hpp"

namespace murk {
namespace {

// The shots
constexpr Kind pistol = Kind::obj_bullet_pistol;
constexpr Kind rifle = Kind::obj_bullet_assult;
constexpr Kind pellet = Kind::obj_bullet_shot;
constexpr Kind bolt = Kind::obj_bullet_ray;
constexpr Kind beam = Kind::obj_raysparky;
constexpr Kind flash = Kind::pist_flare;
constexpr Kind blast = Kind::shotgun_hit;
constexpr Kind flame = Kind::flameobj;
constexpr Kind tracer = Kind::pistoldrawing;
constexpr Kind explosion = Kind::canhitbox;
constexpr Kind boss_bullet = Kind::obj_bullet_boss2;

// What the shot throws up
constexpr int end = Impact::ends;
constexpr int graze = Impact::bleeds;
constexpr int wound = Impact::bleeds | Impact::thuds;
constexpr int lodge = wound | Impact::ends;
constexpr int scorch = Impact::kindles | Impact::counts | Impact::bleeds;
constexpr int glance = Impact::sparks | Impact::rings | Impact::ends;
constexpr int knock = Impact::shoves | Impact::sparks | Impact::ends;

constexpr Damage fixed(double amount) {
    return {.fixed = amount};
}

constexpr Damage scaled(double amount) {
    return {.scaled = amount};
}

// Zombies: each hit scores 10, leaves a stain, stops the shot and stuns.

constexpr Hurt hit(Kind shot, Kind zombie, Damage damage, int throws = 0) {
    return {.shot = shot,
            .victim = zombie,
            .damage = damage,
            .score = 10,
            .stains = 1,
            .stops = true,
            .flinch = Flinch::stunned,
            .throws = throws};
}

constexpr Hurt piercing(Hurt hurt) {
    hurt.stops = false;
    return hurt;
}

constexpr Hurt muzzle_flash(Kind zombie, Damage damage) {
    Hurt hurt = hit(flash, zombie, damage);
    hurt.score = 0;
    return hurt;
}

constexpr Hurt burn(Kind zombie, Damage damage, Flinch flinch = Flinch::kept_stunned) {
    return {.shot = flame, .victim = zombie, .damage = damage, .score = 1, .flinch = flinch};
}

/// The beam is longer than the room, and would otherwise clear a wave before it has come in.
constexpr Hurt beam_on(Kind walker) {
    Hurt hurt = piercing(hit(beam, walker, scaled(20), Impact::counts));
    hurt.harmless_above = true;
    return hurt;
}

/// Heavier than the rest: two stains a hit.
constexpr Hurt hit_big(Kind shot, Damage damage, Flinch flinch, int throws) {
    Hurt hurt = hit(shot, Kind::zombiewalker_big, damage, throws);
    hurt.stains = 2;
    hurt.flinch = flinch;
    return hurt;
}

/// Of what it does not feel: what the shot throws up.
constexpr Hurt strike(Kind shot, Kind victim, int throws) {
    return {.shot = shot, .victim = victim, .throws = throws};
}

// Boss 1, in the forms that can be hurt; its fights change the damage further (boss1/form.cpp).

constexpr Hurt on_boss1(Kind shot, double damage, int score, int stains, bool stops, Flinch flinch,
                        int throws = 0, Kind form = Kind::boss1_forms) {
    return {.shot = shot,
            .victim = form,
            .damage = fixed(damage),
            .score = score,
            .stains = stains,
            .stops = stops,
            .flinch = flinch,
            .throws = throws};
}

// Boss 2's open back, which grows harder with each fight.

constexpr Range first_fight{.highest = 10};
constexpr Range second_fight{11, 15};
constexpr Range later_fights{.lowest = 16};

constexpr Hurt on_boss2(Kind shot, double damage, Range fight, int throws) {
    return {.shot = shot,
            .victim = Kind::boss2_objhitbox,
            .damage = scaled(damage),
            .score = 10,
            .stains = 2,
            .stops = true,
            .throws = throws,
            .levels = fight};
}

/// It burns on, for less score and no blood.
constexpr Hurt lingering_on_boss2(double damage, Range fight) {
    return {.shot = flame,
            .victim = Kind::boss2_objhitbox,
            .damage = scaled(damage),
            .score = 3,
            .throws = Impact::smoulders,
            .levels = fight};
}

// Cans and targets ring out, and stop what hits them.

constexpr Hurt dent(Kind shot, Kind victim, double damage, int score, int throws, bool clangs = true) {
    return {.shot = shot,
            .victim = victim,
            .damage = fixed(damage),
            .score = score,
            .stops = true,
            .throws = throws,
            .clangs = clangs};
}

using enum Flinch;

// A row for a kind comes before a row for its family, which it overrides.
/// A can's blast tears a zombie apart.
constexpr Hurt blast_on(Kind zombie) {
    return {.shot = explosion, .victim = zombie, .kills = true};
}

constexpr Hurt hurts[]{
    hit(pistol, Kind::zombiewalker, scaled(7), wound),
    hit(pellet, Kind::zombiewalker, scaled(10), wound),
    hit(rifle, Kind::zombiewalker, scaled(10), wound),
    hit(blast, Kind::zombiewalker, scaled(20)),
    beam_on(Kind::zombiewalker),
    piercing(hit(bolt, Kind::zombiewalker, scaled(20), scorch)),
    muzzle_flash(Kind::zombiewalker, scaled(10)),
    burn(Kind::zombiewalker, scaled(0.2), freed),
    strike(tracer, Kind::zombiewalker, end),

    hit(pistol, Kind::zombiewalker2, scaled(7), wound),
    hit(pellet, Kind::zombiewalker2, scaled(15), wound),
    hit(rifle, Kind::zombiewalker2, scaled(10), wound),
    hit(blast, Kind::zombiewalker2, scaled(20)),
    beam_on(Kind::zombiewalker2),
    piercing(hit(bolt, Kind::zombiewalker2, scaled(20), scorch)),
    muzzle_flash(Kind::zombiewalker2, scaled(10)),
    burn(Kind::zombiewalker2, fixed(0.4)),
    strike(boss_bullet, Kind::zombiewalker2, wound),

    hit(pistol, Kind::zombiemouse, scaled(7), wound),
    hit(pellet, Kind::zombiemouse, scaled(14), wound),
    hit(rifle, Kind::zombiemouse, scaled(10), wound),
    hit(blast, Kind::zombiemouse, scaled(20)),
    hit(beam, Kind::zombiemouse, scaled(14)),
    piercing(hit(bolt, Kind::zombiemouse, scaled(20))),
    muzzle_flash(Kind::zombiemouse, fixed(10)),
    burn(Kind::zombiemouse, fixed(0.4)),
    strike(boss_bullet, Kind::zombiemouse, wound),

    hit(pistol, Kind::zombiemouse2, scaled(7), wound),
    hit(pellet, Kind::zombiemouse2, scaled(14), wound),
    hit(rifle, Kind::zombiemouse2, scaled(10), wound),
    hit(blast, Kind::zombiemouse2, scaled(20)),
    piercing(hit(beam, Kind::zombiemouse2, scaled(20))),
    piercing(hit(bolt, Kind::zombiemouse2, scaled(20))),
    muzzle_flash(Kind::zombiemouse2, fixed(10)),
    burn(Kind::zombiemouse2, fixed(0.4)),
    strike(boss_bullet, Kind::zombiemouse2, wound),

    hit_big(pistol, fixed(14), freed, wound),
    hit_big(pellet, fixed(25), stunned, wound),
    hit_big(rifle, fixed(10), freed, wound),
    piercing(hit_big(bolt, fixed(15), jolted, graze)),
    muzzle_flash(Kind::zombiewalker_big, fixed(10)),
    burn(Kind::zombiewalker_big, fixed(0.4), freed),
    strike(boss_bullet, Kind::zombiewalker_big, wound),

    hit(pistol, Kind::zombiepacifist, fixed(7)),
    hit(pellet, Kind::zombiepacifist, fixed(10)),
    hit(rifle, Kind::zombiepacifist, fixed(10)),
    piercing(hit(bolt, Kind::zombiepacifist, fixed(20))),
    muzzle_flash(Kind::zombiepacifist, fixed(10)),
    burn(Kind::zombiepacifist, fixed(0.4)),

    // shot       damage score stains stops  flinch   throws
    on_boss1(pellet, 0.5, 10, 2, true, stunned, wound | Impact::hardens, Kind::obj_Boss_stand),
    on_boss1(pistol, 0.5, 10, 2, true, freed, wound),
    on_boss1(pellet, 0.5, 10, 2, true, stunned, wound),
    on_boss1(rifle, 0.3, 10, 2, true, freed, wound),
    on_boss1(bolt, 0.1, 10, 2, false, jolted, graze),
    on_boss1(flash, 1, 0, 1, true, stunned),
    on_boss1(flame, 0.008, 1, 0, false, freed),
    on_boss1(explosion, 1.5, 0, 0, false, none),
    on_boss1(explosion, 1.5, 0, 0, false, none, 0, Kind::obj_Boss_run),
    blast_on(Kind::zombiewalker),
    blast_on(Kind::zombiewalker2),
    blast_on(Kind::zombiewalker_big),
    blast_on(Kind::zombiemouse),
    blast_on(Kind::zombiemouse2),
    strike(pellet, Kind::obj_Boss_run, wound),

    strike(pistol, Kind::obj_bossspinning_hit, glance),
    strike(rifle, Kind::obj_bossspinning_hit, glance),
    strike(pellet, Kind::obj_bossspinning_hit, glance),

    strike(pistol, Kind::boss2_shield, glance),
    strike(rifle, Kind::boss2_shield, glance),
    strike(pellet, Kind::boss2_shield, glance),
    strike(bolt, Kind::boss2_shield, glance),
    strike(tracer, Kind::boss2_shield, end),
    {.shot = flame, .victim = Kind::boss2_shield, .stops = true},

    on_boss2(pistol, 1, first_fight, lodge),
    on_boss2(pistol, 0.5, second_fight, lodge),
    on_boss2(pistol, 0.35, later_fights, lodge),
    on_boss2(pellet, 2, first_fight, lodge),
    on_boss2(pellet, 1, second_fight, lodge),
    on_boss2(pellet, 0.7, later_fights, lodge),
    on_boss2(rifle, 1.2, first_fight, lodge),
    on_boss2(rifle, 0.8, second_fight, lodge),
    on_boss2(rifle, 0.6, later_fights, lodge),
    on_boss2(bolt, 3.5, first_fight, lodge),
    on_boss2(bolt, 2, second_fight, lodge),
    on_boss2(bolt, 1.3, later_fights, lodge),
    on_boss2(blast, 2, first_fight, 0),
    on_boss2(blast, 1.5, second_fight, 0),
    on_boss2(blast, 1, later_fights, 0),
    lingering_on_boss2(0.02, first_fight),
    lingering_on_boss2(0.01, second_fight),
    lingering_on_boss2(0.007, later_fights),
    strike(tracer, Kind::boss2_objhitbox, end),

    // The player takes the damage by its own test of distance.
    strike(boss_bullet, Kind::objplay_weapon, wound | end),

    dent(pistol, Kind::can_group, 5, 10, knock),
    dent(pellet, Kind::can_group, 5, 10, knock),
    dent(rifle, Kind::can_group, 5, 10, knock),
    dent(bolt, Kind::can_group, 15, 45, Impact::shoves),
    dent(flame, Kind::can_group, 1, 45, 0, false),
    strike(tracer, Kind::can_group, Impact::sparks | end),

    dent(pistol, Kind::obj_target, 5, 10, end),
    dent(rifle, Kind::obj_target, 5, 10, 0),
    dent(flame, Kind::obj_target, 15, 45, 0, false),
    strike(tracer, Kind::obj_target, end),
};

struct Spray {
    int impact;
    Kind kind;
    int count = 1;
};

constexpr Spray sprays[]{
    {Impact::kindles, Kind::firecreate_green}, {Impact::bleeds, Kind::blooddrip, 10},
    {Impact::thuds, Kind::bullethit_sound},    {Impact::sparks, Kind::obj_spark},
    {Impact::rings, Kind::bulletglass_sound},
};

bool has(std::span<const Kind> kinds, Kind kind) {
    return std::ranges::find(kinds, kind) != kinds.end();
}

} // namespace

const Hurt* hurt_of(const Instance& shot, const Instance& victim, int level) {
    const auto* row = std::ranges::find_if(hurts, [&](const Hurt& hurt) {
        return shot.is(hurt.shot) && victim.is(hurt.victim) && hurt.levels.holds(level);
    });
    return row == std::end(hurts) ? nullptr : row;
}

std::vector<Kind> shots_felt_by(Kind victim, std::span<const Kind> families, std::vector<Kind> others) {
    for (const Hurt& hurt : hurts)
        if (hurt.is_felt() && (hurt.victim == victim || has(families, hurt.victim)) &&
            !has(others, hurt.shot))
            others.push_back(hurt.shot);
    return others;
}

std::vector<Kind> victims_of(Kind shot) {
    std::vector<Kind> victims;
    for (const Hurt& hurt : hurts)
        if (hurt.shot == shot && hurt.throws != 0 && !has(victims, hurt.victim))
            victims.push_back(hurt.victim);
    return victims;
}

std::span<const Hurt> every_hurt() {
    return hurts;
}

void add_hurt_families(Kinds& kinds) {
    kinds.add(Kind::shots, {});
    kinds.add(Kind::victims, {});
}

void throw_up(Object& shot, int impact, Vec at) {
    for (const Spray& piece : sprays)
        for (int made = 0; (impact & piece.impact) != 0 && made < piece.count; ++made)
            shot.spawn(piece.kind, at);
}

} // namespace murk
