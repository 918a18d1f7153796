#include "player/guns/hurt.hpp"

#include "player/kinds.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>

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
constexpr int graze = Impact::bleeds;
constexpr int wound = Impact::bleeds | Impact::thuds;
constexpr int scorch = Impact::kindles | Impact::counts | Impact::bleeds;
constexpr int glance = Impact::sparks | Impact::rings;
constexpr int knock = Impact::shoves | Impact::sparks;

constexpr Damage fixed(double amount) {
    return {.fixed = amount};
}

constexpr Damage scaled(double amount) {
    return {.scaled = amount};
}

/// Of what it does not feel: what the shot throws up.
constexpr Hurt strike(Kind shot, Kind victim, int throws = 0) {
    return {.shot = shot, .victim = victim, .throws = throws};
}

/// It feels nothing, and the shot is spent on it.
constexpr Hurt stopped_by(Kind shot, Kind victim, int throws = 0) {
    Hurt hurt = strike(shot, victim, throws);
    hurt.stops = true;
    return hurt;
}

/// That the shot passes the victim by, and is meant to: a kind's own row where the shot hurts the rest of
/// its family, and a gun's shot on each victim that it leaves alone, for every gun's shot has a row for
/// every victim.
constexpr Hurt passes(Kind shot, Kind victim) {
    return strike(shot, victim);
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

/// The beam is longer than the room: it spares a zombie still above it, or it would clear a wave of
/// walkers before it has come in. Each zombie that it reaches counts toward the ray gun's achievement.
constexpr Hurt beam_on(Kind zombie) {
    Hurt hurt = piercing(hit(beam, zombie, scaled(20), Impact::counts));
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

/// A can's blast tears a zombie apart.
constexpr Hurt blast_on(Kind zombie) {
    return {.shot = explosion, .victim = zombie, .kills = true};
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

constexpr Hurt hurts[]{
    // What every zombie feels, unless its own row says otherwise.
    muzzle_flash(Kind::zombies, fixed(10)),
    hit(blast, Kind::zombies, scaled(20)),
    beam_on(Kind::zombies),
    strike(boss_bullet, Kind::zombies, wound),
    blast_on(Kind::zombies),

    hit(pistol, Kind::zombiewalker, scaled(7), wound),
    hit(pellet, Kind::zombiewalker, scaled(10), wound),
    hit(rifle, Kind::zombiewalker, scaled(10), wound),
    piercing(hit(bolt, Kind::zombiewalker, scaled(20), scorch)),
    muzzle_flash(Kind::zombiewalker, scaled(10)),
    burn(Kind::zombiewalker, scaled(0.2), freed),
    stopped_by(tracer, Kind::zombiewalker),
    passes(boss_bullet, Kind::zombiewalker),

    hit(pistol, Kind::zombiewalker2, scaled(7), wound),
    hit(pellet, Kind::zombiewalker2, scaled(15), wound),
    hit(rifle, Kind::zombiewalker2, scaled(10), wound),
    piercing(hit(bolt, Kind::zombiewalker2, scaled(20), scorch)),
    muzzle_flash(Kind::zombiewalker2, scaled(10)),
    burn(Kind::zombiewalker2, fixed(0.4)),

    hit(pistol, Kind::zombiemouse, scaled(7), wound),
    hit(pellet, Kind::zombiemouse, scaled(14), wound),
    hit(rifle, Kind::zombiemouse, scaled(10), wound),
    hit(beam, Kind::zombiemouse, scaled(14)), // Above the room too, uncounted, and it stops the beam.
    piercing(hit(bolt, Kind::zombiemouse, scaled(20))),
    burn(Kind::zombiemouse, fixed(0.4)),

    hit(pistol, Kind::zombiemouse2, scaled(7), wound),
    hit(pellet, Kind::zombiemouse2, scaled(14), wound),
    hit(rifle, Kind::zombiemouse2, scaled(10), wound),
    piercing(hit(beam, Kind::zombiemouse2, scaled(20))), // Coming in from the side, above the room too.
    piercing(hit(bolt, Kind::zombiemouse2, scaled(20))),
    burn(Kind::zombiemouse2, fixed(0.4)),

    hit_big(pistol, fixed(14), freed, wound),
    hit_big(pellet, fixed(25), stunned, wound),
    hit_big(rifle, fixed(10), freed, wound),
    piercing(hit_big(bolt, fixed(15), jolted, graze)),
    burn(Kind::zombiewalker_big, fixed(0.4), freed),
    passes(blast, Kind::zombiewalker_big),
    passes(beam, Kind::zombiewalker_big),

    hit(pistol, Kind::zombiepacifist, fixed(7)),
    hit(pellet, Kind::zombiepacifist, fixed(10)),
    hit(rifle, Kind::zombiepacifist, fixed(10)),
    piercing(hit(bolt, Kind::zombiepacifist, fixed(20))),
    burn(Kind::zombiepacifist, fixed(0.4)),
    passes(blast, Kind::zombiepacifist),
    passes(beam, Kind::zombiepacifist),
    passes(boss_bullet, Kind::zombiepacifist),
    passes(explosion, Kind::zombiepacifist),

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
    strike(pellet, Kind::obj_Boss_run, wound),
    passes(pistol, Kind::obj_Boss_run),
    passes(rifle, Kind::obj_Boss_run),
    passes(bolt, Kind::obj_Boss_run),
    passes(flame, Kind::obj_Boss_run),

    stopped_by(pistol, Kind::obj_bossspinning_hit, glance),
    stopped_by(rifle, Kind::obj_bossspinning_hit, glance),
    stopped_by(pellet, Kind::obj_bossspinning_hit, glance),
    passes(bolt, Kind::obj_bossspinning_hit),
    passes(flame, Kind::obj_bossspinning_hit),

    stopped_by(pistol, Kind::boss2_shield, glance),
    stopped_by(rifle, Kind::boss2_shield, glance),
    stopped_by(pellet, Kind::boss2_shield, glance),
    stopped_by(bolt, Kind::boss2_shield, glance),
    stopped_by(tracer, Kind::boss2_shield),
    stopped_by(flame, Kind::boss2_shield),

    on_boss2(pistol, 1, first_fight, wound),
    on_boss2(pistol, 0.5, second_fight, wound),
    on_boss2(pistol, 0.35, later_fights, wound),
    on_boss2(pellet, 2, first_fight, wound),
    on_boss2(pellet, 1, second_fight, wound),
    on_boss2(pellet, 0.7, later_fights, wound),
    on_boss2(rifle, 1.2, first_fight, wound),
    on_boss2(rifle, 0.8, second_fight, wound),
    on_boss2(rifle, 0.6, later_fights, wound),
    on_boss2(bolt, 3.5, first_fight, wound),
    on_boss2(bolt, 2, second_fight, wound),
    on_boss2(bolt, 1.3, later_fights, wound),
    on_boss2(blast, 2, first_fight, 0),
    on_boss2(blast, 1.5, second_fight, 0),
    on_boss2(blast, 1, later_fights, 0),
    lingering_on_boss2(0.02, first_fight),
    lingering_on_boss2(0.01, second_fight),
    lingering_on_boss2(0.007, later_fights),
    stopped_by(tracer, Kind::boss2_objhitbox),

    // The player takes the damage by its own test of distance.
    stopped_by(boss_bullet, Kind::objplay_weapon, wound),

    dent(pistol, Kind::can_group, 5, 10, knock),
    dent(pellet, Kind::can_group, 5, 10, knock),
    dent(rifle, Kind::can_group, 5, 10, knock),
    dent(bolt, Kind::can_group, 15, 45, Impact::shoves),
    dent(flame, Kind::can_group, 1, 45, 0, false),
    stopped_by(tracer, Kind::can_group, Impact::sparks),

    dent(pistol, Kind::obj_target, 5, 10, 0),
    dent(rifle, Kind::obj_target, 5, 10, 0),
    dent(flame, Kind::obj_target, 15, 45, 0, false),
    passes(pellet, Kind::obj_target),
    passes(bolt, Kind::obj_target),
    stopped_by(tracer, Kind::obj_target),
};

/// A victim whose mask lies over the edge of another's. A shot that it stops, touching both in one frame,
/// is its own, although the covered one may lie nearer on the shot's way: that one lets it pass. It
/// guards its front and its sides; a shot that flies the way it faces has come from behind, where the
/// covered one lies open.
struct Cover {
    Kind cover;
    Kind covered; ///< A kind or a family.
};

constexpr Cover covers[]{
    {.cover = Kind::boss2_shield, .covered = Kind::boss2_objhitbox},
};

/// How closely a row fits a victim of that kind.
constexpr int rank_of(const Hurt& hurt, Kind victim) {
    return (hurt.victim == victim ? 2 : 0) + (hurt.levels.is_every() ? 0 : 1);
}

/// Two rows for the same shot and the same kind or family at once, whose fights meet, answer the same
/// case at the same rank. Rows that reach one kind through two families are caught by the lookup.
constexpr bool could_answer_alike(const Hurt& first, const Hurt& second) {
    return first.shot == second.shot && first.victim == second.victim &&
           first.levels.is_every() == second.levels.is_every() && first.levels.meets(second.levels);
}

struct Clash {
    int first = -1;
    int second = -1;
};

constexpr Clash first_clash() {
    for (int first = 0; first < std::ssize(hurts); ++first)
        for (int second = first + 1; second < std::ssize(hurts); ++second)
            if (could_answer_alike(hurts[first], hurts[second])) return {first, second};
    return {};
}

/// Fails to compile, naming the two rows by their places in `hurts`, counted from 0.
template <int First, int Second>
struct RowsAnswerAlike {
    static_assert(First < 0, "two rows of the hurts answer the same case: they are named in RowsAnswerAlike");
};
template struct RowsAnswerAlike<first_clash().first, first_clash().second>;

/// The rows in order of their shots, so that a lookup reads only its shot's.
constexpr auto by_shot = [] {
    std::array<const Hurt*, std::size(hurts)> rows{};
    for (std::size_t row = 0; row < rows.size(); ++row)
        rows[row] = &hurts[row];
    std::ranges::sort(rows, {}, [](const Hurt* hurt) { return hurt->shot; });
    return rows;
}();

constexpr Spray sprays[]{
    {Impact::kindles, Kind::firecreate_green}, {Impact::bleeds, Kind::blooddrip, 10},
    {Impact::thuds, Kind::bullethit_sound},    {Impact::sparks, Kind::obj_spark},
    {Impact::rings, Kind::bulletglass_sound},
};

/// Whether the victim is that kind, or of that family.
bool is_one_of(const Kinds& kinds, Kind victim, Kind kind_or_family) {
    return victim == kind_or_family || kinds.is_in(victim, kind_or_family);
}

/// Whether the shot touches a cover of that kind that it has not come at from behind.
bool is_guarded_by(const Instance& shot, Kind cover) {
    bool guarded = false;
    shot.world().each(cover, [&](const Instance& guard) {
        const bool from_behind = above(dot(along(shot.direction), along(guard.angle)), 0);
        guarded = guarded || (!from_behind && shot.overlaps(guard));
    });
    return guarded;
}

bool has(std::span<const Kind> kinds, Kind kind) {
    return std::ranges::find(kinds, kind) != kinds.end();
}

} // namespace

const Hurt* hurt_of(const Kinds& kinds, Kind shot, Kind victim, int level) {
    const Hurt* best = nullptr;
    const Hurt* rival = nullptr;
    int best_rank = -1;
    for (const Hurt* hurt :
         std::ranges::equal_range(by_shot, shot, {}, [](const Hurt* row) { return row->shot; })) {
        if (!is_one_of(kinds, victim, hurt->victim) || !hurt->levels.holds(level)) continue;
        const int rank = rank_of(*hurt, victim);
        if (rank == best_rank) rival = hurt;
        if (rank > best_rank) {
            best = hurt;
            rival = nullptr;
            best_rank = rank;
        }
    }
    if (rival != nullptr)
        throw std::logic_error{"two rows of the hurts answer " + std::string{kinds.name(shot)} + " on " +
                               std::string{kinds.name(victim)} + " at level " + std::to_string(level) +
                               ": those for " + std::string{kinds.name(best->victim)} + " and " +
                               std::string{kinds.name(rival->victim)}};
    return best;
}

const Hurt* hurt_of(const Instance& shot, const Instance& victim, int level) {
    const Kinds& kinds = shot.world().kinds();
    for (const Cover& cover : covers) {
        if (!is_one_of(kinds, victim.kind(), cover.covered)) continue;
        const Hurt* stopper = hurt_of(kinds, shot.kind(), cover.cover, level);
        if (stopper != nullptr && stopper->stops && is_guarded_by(shot, cover.cover)) return nullptr;
    }
    return hurt_of(kinds, shot.kind(), victim.kind(), level);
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
        if (hurt.shot == shot && (hurt.throws != 0 || hurt.stops) && !has(victims, hurt.victim))
            victims.push_back(hurt.victim);
    return victims;
}

std::span<const Hurt> every_hurt() {
    return hurts;
}

std::span<const Spray> every_spray() {
    return sprays;
}

void add_hurt_families(Kinds& kinds) {
    kinds.add(Kind::shots, {});
    kinds.add(Kind::victims, {});
}

void land(Object& shot, const Hurt& hurt, Vec at) {
    for (const Spray& piece : sprays)
        for (int made = 0; (hurt.throws & piece.impact) != 0 && made < piece.count; ++made)
            shot.spawn(piece.kind, at);
    if (hurt.stops && !hurt.is_felt()) shot.destroy();
}

} // namespace murk
