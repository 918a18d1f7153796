/*
 * Sets out each gun as constant data, checks that data during the build and derives two arsenals
 * from it. Spreads feed the rule sets, each rule set goes into one row, and the rows keep the
 * order of `Gun`, because lookups turn a gun straight into an index. The player's arsenal copies
 * the rules out of the rows. The touch player's starts as a copy of that one and replaces some
 * values, so an edit to a rule set reaches both arsenals except where the second overrides it.
 */
#include "player/guns/arsenal.hpp"

#include "player/figure/poses.hpp"
#include "shell/dialog.hpp"

#include <algorithm>
#include <utility>

namespace murk {
namespace {

// The spreads and flashes hold spans, which point at these arrays and do not copy them. The arrays
// therefore have to outlive every span, as they do at namespace scope.
constexpr double straight[]{0};
constexpr double to_either_side[]{5, -5};

constexpr double rifle_turns[]{3, 0, -3};
constexpr double loose_rifle_turns[]{4, 0, -4};
constexpr double flame_turns[]{5, 0, -5};
// One row for each pellet, one column for each turn it may take. Every pellet draws from its own
// row, so a shot may leave at 2, -10 and 12 degrees.
constexpr double pellet_turns[][4]{{6, 2, -6, -2}, {10, -3, -10, 3}, {12, 0, -12, -4}};

// The outer array has one entry for each projectile, and the entry lists the turns open to it. A
// single entry with three turns, as for the rifle, is still one projectile.
constexpr Spread true_shot[]{straight};
constexpr Spread rifle_shot[]{rifle_turns};
constexpr Spread loose_rifle_shot[]{loose_rifle_turns};
constexpr Spread flame_puff[]{flame_turns};
constexpr Spread buckshot[]{pellet_turns[0], pellet_turns[1], pellet_turns[2]};
// Leaves out the last turn of each pellet: 6, 2, -6, then 10, -3, -10, then 12, 0, -12. These are
// views of the same rows, so the order within a row of pellet_turns matters here.
constexpr Spread loose_buckshot[]{buckshot[0].first(3), buckshot[1].first(3), buckshot[2].first(3)};

constexpr GunRules pistol{
    .idle_pose = Sprite::spr_g_pistol,
    .firing_pose = Sprite::spr_g_pistol_s,
    .pose_frames = 5,
    .period = 14,
    .action = GunRules::Action::single,
    .muzzle = {60, -24},
    .projectile = Kind::obj_bullet_pistol,
    .spreads = true_shot,
    .speed = 50,
    .speed_on_phones = 50,
    .has_tracer = true,
    .casing_distance = 40,
    .flash = GunRules::Flash{.kind = Kind::pist_flare, .turns = straight},
    .sound = Sound::s_pistolshot,
    .report = GunRules::Report::every_shot,
    .silenced_by = std::nullopt,
};

// The report loops, so the screens that stop it have to be given, or the checks below end the
// build.
constexpr GunRules rifle{
    .idle_pose = Sprite::spr_g_ass,
    .firing_pose = Sprite::spr_g_ass_s,
    .pose_frames = 3,
    .period = 8,
    .action = GunRules::Action::single,
    .muzzle = {65, -10},
    .projectile = Kind::obj_bullet_assult,
    .spreads = rifle_shot,
    .speed = 50,
    .speed_on_phones = 50,
    .has_tracer = true,
    .casing_distance = 25,
    .flash = GunRules::Flash{.kind = Kind::pist_flare, .turns = straight},
    .sound = Sound::m16shot,
    .report = GunRules::Report::looping,
    .silenced_by = Silencers{.pause = true, .death_screen = true, .notes = true},
};

// A stream takes a round in every frame, so a count of 650 lasts 650 frames of fire. Unlike the
// rifle's, its loop is not among those that the pause stops.
constexpr GunRules flamethrower{
    .idle_pose = Sprite::spr_g_flame,
    .firing_pose = Sprite::spr_g_flame_s,
    .pose_frames = 3,
    .period = 2,
    .action = GunRules::Action::stream,
    .muzzle = {60, -10},
    .projectile = Kind::flameobj,
    .spreads = flame_puff,
    .speed = 10,
    .speed_on_phones = 10,
    .has_tracer = false,
    .casing_distance = 0,
    .flash = std::nullopt,
    .sound = Sound::sndflame,
    .report = GunRules::Report::looping,
    .silenced_by = Silencers{.pause = false, .death_screen = true, .notes = true},
};

// Three pellets leave for a single round, which goes with the pump and not with the shot. The two
// turns give two flashes, 5 degrees to either side of the aim.
constexpr GunRules shotgun{
    .idle_pose = Sprite::spr_g_shot,
    .firing_pose = Sprite::spr_g_shot_s,
    .pose_frames = 3,
    .period = 40,
    .action = GunRules::Action::pump,
    .muzzle = {70, 10},
    .projectile = Kind::obj_bullet_shot,
    .spreads = buckshot,
    .speed = 100,
    .speed_on_phones = 100,
    .has_tracer = false,
    .casing_distance = 0,
    .flash = GunRules::Flash{.kind = Kind::pist_flare, .turns = to_either_side},
    .sound = Sound::shotgunshot,
    .report = GunRules::Report::unless_playing,
    .silenced_by = std::nullopt,
};

// Ten times as fast on phones as elsewhere, which the touch player's arsenal takes back.
constexpr GunRules ray_gun{
    .idle_pose = Sprite::spr_g_ray,
    .firing_pose = Sprite::spr_g_ray_s,
    .pose_frames = 5,
    .period = 20,
    .action = GunRules::Action::single,
    .muzzle = {75, 0},
    .projectile = Kind::obj_bullet_ray,
    .spreads = true_shot,
    .speed = 50,
    .speed_on_phones = 500,
    .has_tracer = false,
    .casing_distance = 0,
    .flash = GunRules::Flash{.kind = Kind::ray_flare, .turns = straight},
    .sound = Sound::raygunsnd,
    .report = GunRules::Report::every_shot,
    .silenced_by = std::nullopt,
};

/// The shotgun's question stands in the middle, 4 pixels left of the others'.
constexpr Vec middle = arena_size / 2;

// A gun's row is found by its place alone, so a new gun goes where `Gun` has it. `falls_back_to`
// lies below `most`, so overfilling ends lower than filling exactly: 40 shells and the 42 of a
// sale, which adds up, make 82, and that is over 63 and becomes 62. The pistol has no magazine,
// hence its zero refills.
constexpr GunRow rows[]{
    {
        .gun = Gun::pistol,
        .magazine = std::nullopt,
        .refills = {.from_ammunition_drop = 0, .from_ammunition_box = 0},
        .drop = std::nullopt,
        .icon = Sprite::spr_haspist,
        .sale = std::nullopt,
        .voice = std::nullopt,
        .rules = pistol,
    },
    {
        .gun = Gun::rifle,
        .magazine = Magazine{.rounds = &State::ak47ammo, .most = 176, .falls_back_to = 175},
        .refills = {.from_ammunition_drop = 36, .from_ammunition_box = 36},
        .drop = GunDrop{.kind = Kind::objakadrop,
                        .look = Sprite::objakadrop,
                        .is_small = false,
                        .rounds = 72,
                        .lesson = Kind::aka_tutorial,
                        .lesson_rounds = 144},
        .icon = Sprite::spr_has47,
        .sale = Sale{.button = Kind::buyassault,
                     .picture = Sprite::buyassault,
                     .price = 30,
                     .question = {.kind = Kind::ques_buyassault,
                                  .picture = Sprite::ques_buyassault,
                                  .yes = Kind::assaultbuy_yes,
                                  .no = Kind::assaultbuy_no},
                     .question_place = run_question_place,
                     .rounds = 144,
                     .adds_up = false,
                     .duty = Sale::Duty::gift},
        .voice = Sound::ak47voice,
        .rules = rifle,
    },
    {
        .gun = Gun::flamethrower,
        .magazine = Magazine{.rounds = &State::flameammo, .most = 650, .falls_back_to = 640},
        .refills = {.from_ammunition_drop = 150, .from_ammunition_box = 100},
        .drop = GunDrop{.kind = Kind::objflamedrop,
                        .look = Sprite::objflamedrop,
                        .is_small = true,
                        .rounds = 300,
                        .lesson = Kind::flame_tuttorial,
                        .lesson_rounds = 200},
        .icon = Sprite::sprhasflame,
        .sale = Sale{.button = Kind::buyflame,
                     .picture = Sprite::buyflame,
                     .price = 50,
                     .question = {.kind = Kind::ques_buyflame,
                                  .picture = Sprite::ques_buyflame,
                                  .yes = Kind::flamebuy_yes,
                                  .no = Kind::flamebuy_no},
                     .question_place = run_question_place,
                     .rounds = 400,
                     .adds_up = false,
                     .duty = Sale::Duty::none},
        .voice = Sound::flamevoice,
        .rules = flamethrower,
    },
    {
        .gun = Gun::shotgun,
        .magazine = Magazine{.rounds = &State::shotammo, .most = 63, .falls_back_to = 62},
        .refills = {.from_ammunition_drop = 11, .from_ammunition_box = 11},
        .drop = GunDrop{.kind = Kind::objshotdrop,
                        .look = Sprite::objshotdrop,
                        .is_small = false,
                        .rounds = 21,
                        .lesson = Kind::shot_tutorial,
                        .lesson_rounds = 21},
        .icon = Sprite::spr_hasshot,
        .sale = Sale{.button = Kind::buyshotgun,
                     .picture = Sprite::buyshotgun,
                     .price = 15,
                     .question = {.kind = Kind::ques_shotbuy,
                                  .picture = Sprite::ques_shotbuy,
                                  .yes = Kind::shotbuy_yes,
                                  .no = Kind::shotbuy_no},
                     .question_place = middle,
                     .rounds = 42,
                     .adds_up = true,
                     .duty = Sale::Duty::decide},
        .voice = Sound::shotgunvoice,
        .rules = shotgun,
    },
    {
        .gun = Gun::ray,
        .magazine = Magazine{.rounds = &State::spaceammo, .most = 50, .falls_back_to = 49},
        .refills = {.from_ammunition_drop = 10, .from_ammunition_box = 10},
        .drop = GunDrop{.kind = Kind::objspacedrop,
                        .look = Sprite::objspacedrop,
                        .is_small = false,
                        .rounds = 24,
                        .lesson = Kind::space_tutorial,
                        .lesson_rounds = 30},
        .icon = Sprite::sprhasspace,
        .sale = Sale{.button = Kind::buyspace,
                     .picture = Sprite::buyspace,
                     .price = 75,
                     .question = {.kind = Kind::ques_spacebuy,
                                  .picture = Sprite::ques_spacebuy,
                                  .yes = Kind::spacebuy_yes,
                                  .no = Kind::spacebuy_no},
                     .question_place = run_question_place,
                     .rounds = 30,
                     .adds_up = false,
                     .duty = Sale::Duty::none},
        .voice = Sound::rayvoice,
        .rules = ray_gun,
    },
};

/// Made once for each gun, so that a check that fails names the gun in the build's message ("In
/// instantiation of ... [with Gun gun = Gun::...]").
template <Gun gun>
consteval bool is_whole() {
    // For a value that is no gun, index_in_rows throws, which cannot happen in a constant
    // expression and so stops the build here.
    constexpr std::size_t index = index_in_rows(gun);
    static_assert(index < std::size(rows) && rows[index].gun == gun,
                  "every gun has its row, in the order of Gun");
    // Keeps a missing row from being read past the end of the table, so that the message above is
    // not buried under errors about the index.
    if constexpr (index < std::size(rows)) {
        constexpr const GunRow& row = rows[index];
        constexpr const GunRules& rules = row.rules;
        // Compares both ways: a loop without silencers fails, and so do silencers on a report that
        // does not loop.
        static_assert((rules.report == GunRules::Report::looping) == rules.silenced_by.has_value(),
                      "a gun whose report loops says which screens stop it, and no other does");
        // The skins draw each of the survivor's poses in their own costume, and know no other.
        static_assert(std::ranges::find(survivor_poses, rules.idle_pose) != survivor_poses.end(),
                      "its idle pose stands in survivor_poses");
        static_assert(std::ranges::find(survivor_poses, rules.firing_pose) != survivor_poses.end(),
                      "its firing pose stands in survivor_poses");
        static_assert(!row.sale || row.voice,
                      "a gun for sale calls itself out as it is bought: give it a voice");
        // The pump takes the shotgun's shells and plays its pose and sound.
        static_assert(rules.action != GunRules::Action::pump || gun == Gun::shotgun,
                      "only the shotgun pumps");
    }
    return true;
}

// Catches a surplus row at the end, which the check of each gun would pass over, since it visits
// only the places that `Gun` names.
static_assert(std::size(rows) == gun_count, "every gun has one row");
// Counts from 0 while the first gun has the value 1, hence the added 1. Naming is_whole for each
// index is what makes the compiler run its assertions for that gun.
static_assert([]<std::size_t... index>(std::index_sequence<index...>) {
    return (is_whole<static_cast<Gun>(index + 1)>() && ...);
}(std::make_index_sequence<gun_count>{}));

// Expands to rows[0].rules, rows[1].rules and so on, one for each gun, so the arsenal has the same
// order as the rows and index_in_rows serves both.
constexpr Arsenal rules_of_rows() {
    return [&]<std::size_t... index>(std::index_sequence<index...>) {
        return Arsenal{{rows[index].rules...}};
    }
    (std::make_index_sequence<gun_count>{});
}

} // namespace

std::span<const GunRow> every_gun() {
    return rows;
}

// The throw for no gun comes from index_in_rows, before the table is touched. The reference stays
// valid for the whole run.
const GunRow& row_of(Gun gun) {
    return rows[index_in_rows(gun)];
}

// The caller picks the screen by naming a member of Silencers. With `pause` the result is the
// rifle's sound alone; with `death_screen` or `notes` it is the rifle's and then the
// flamethrower's. A sound that several guns share is listed once, at the place of the first.
std::vector<Sound> loops_silenced_by(bool Silencers::*screen) {
    std::vector<Sound> loops;
    for (const GunRow& row : rows)
        if (const auto& silencers = row.rules.silenced_by;
            silencers && (*silencers).*screen && std::ranges::find(loops, row.rules.sound) == loops.end())
            loops.push_back(row.rules.sound);
    return loops;
}

// The header's `extern` declaration gives this constant external linkage; without it, a constexpr
// variable would be private to this source. It has to precede the touch player's arsenal, which
// copies it during the build.
constexpr Arsenal player_arsenal = rules_of_rows();

// Works on a copy, so the player's own rules stay as they are. Whatever is not set here follows
// the rows.
constexpr Arsenal touch_player_arsenal = [] {
    Arsenal arsenal = player_arsenal;
    const auto rules = [&](Gun gun) -> GunRules& { return arsenal.guns[index_in_rows(gun)]; };
    for (const Gun gun : {Gun::pistol, Gun::rifle}) {
        // Both speeds change together, from 50 to 100, so that phones and other platforms stay
        // alike.
        rules(gun).speed = rules(gun).speed_on_phones = 100;
        rules(gun).has_tracer = false;
    }
    // A longer period spaces the shots further apart: 14 becomes 20 here, and the shotgun's 40
    // becomes 45.
    rules(Gun::pistol).period = 20;
    rules(Gun::rifle).spreads = loose_rifle_shot;
    rules(Gun::shotgun).period = 45;
    rules(Gun::shotgun).spreads = loose_buckshot;
    // Reads the ray gun's ordinary speed, so 500 becomes 50 and keeps following that value if it
    // is changed.
    rules(Gun::ray).speed_on_phones = ray_gun.speed;
    return arsenal;
}();

} // namespace murk
