/*
 * Looks up what a hit does in a table of victims against projectiles, and makes the blood, sparks
 * and sounds of it. One column tells which victims matter to a projectile, one row holds what each
 * projectile does to a victim, and a cell of that row is what throw_up takes apart bit by bit.
 */
#include "player/guns/impacts.hpp"

namespace murk {
namespace {

// A cell with this value keeps the victim out of victims_of for that projectile.
constexpr int none = 0;
constexpr int end = Impact::ends;
constexpr int graze = Impact::bleeds;
constexpr int wound = Impact::bleeds | Impact::thuds;
// A plain wound lacks the ends bit, so a row that needs it must say so.
constexpr int lodge = wound | Impact::ends;
constexpr int scorch = Impact::kindles | Impact::counts | Impact::bleeds;
constexpr int glance = Impact::sparks | Impact::rings | Impact::ends;
constexpr int knock = Impact::shoves | Impact::sparks | Impact::ends;

// clang-format off
constexpr ImpactRow impacts[]{
    // victim                    pistol  rifle   pellet  bolt    tracer
    {Kind::can_group,            knock,  knock,  knock,  Impact::shoves, Impact::sparks | end},
    {Kind::zombiewalker,         wound,  wound,  wound,  scorch, end},
    {Kind::zombiewalker2,        wound,  wound,  wound,  scorch, none},
    {Kind::zombiemouse,          wound,  wound,  wound,  none,   none},
    {Kind::zombiemouse2,         wound,  wound,  wound,  none,   none},
    {Kind::zombiewalker_big,     wound,  wound,  wound,  graze,  none},
    {Kind::obj_Boss,             wound,  wound,  wound,  graze,  none},
    {Kind::obj_Boss_pickup,      wound,  wound,  wound,  graze,  none},
    {Kind::obj_Boss_throw,       wound,  wound,  wound,  graze,  none},
    {Kind::obj_Boss_stand,       wound,  wound,  wound | Impact::hardens, graze, none},
    {Kind::obj_Boss_run,         none,   none,   wound,  none,   none},
    {Kind::obj_bossspinning_hit, glance, glance, glance, none,   none},
    {Kind::boss2_shield,         glance, glance, glance, glance, end},
    {Kind::boss2_objhitbox,      lodge,  lodge,  lodge,  lodge,  end},
    {Kind::obj_target,           end,    none,   none,   none,   end},
};
// clang-format on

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

} // namespace

// The member pointer picks the column: for the tracer, five of the rows have a bit set.
std::vector<Kind> victims_of(int ImpactRow::*projectile) {
    std::vector<Kind> victims;
    for (const ImpactRow& row : impacts)
        if (row.*projectile != none) victims.push_back(row.victim);
    return victims;
}

const ImpactRow& impacts_on(const Instance& victim) {
    // The first row that fits wins. A victim without a row would leave the end of the table to be
    // dereferenced, hence the precondition.
    return *std::ranges::find_if(impacts, [&](const ImpactRow& row) { return victim.is(row.victim); });
}

void throw_up(const Object& projectile, int impact, Vec at) {
    // A wound makes ten blooddrip and one bullethit_sound. Bits with no spray, such as shoves or
    // ends, make nothing here.
    for (const Spray& piece : sprays)
        for (int made = 0; (impact & piece.impact) != 0 && made < piece.count; ++made)
            projectile.spawn(piece.kind, at);
}

} // namespace murk
