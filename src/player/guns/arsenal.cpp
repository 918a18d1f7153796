#include "player/guns/arsenal.hpp"

#include <utility>

namespace murk {
namespace {

constexpr double straight[]{0};
constexpr double to_either_side[]{5, -5};

constexpr double rifle_turns[]{3, 0, -3};
constexpr double loose_rifle_turns[]{4, 0, -4};
constexpr double flame_turns[]{5, 0, -5};
constexpr double pellet_turns[][4]{{6, 2, -6, -2}, {10, -3, -10, 3}, {12, 0, -12, -4}};

constexpr Spread true_shot[]{straight};
constexpr Spread rifle_shot[]{rifle_turns};
constexpr Spread loose_rifle_shot[]{loose_rifle_turns};
constexpr Spread flame_puff[]{flame_turns};
constexpr Spread buckshot[]{pellet_turns[0], pellet_turns[1], pellet_turns[2]};
constexpr Spread loose_buckshot[]{buckshot[0].first(3), buckshot[1].first(3), buckshot[2].first(3)};

constexpr GunRules pistol{
    .idle_pose = Sprite::spr_g_pistol,
    .firing_pose = Sprite::spr_g_pistol_s,
    .pose_frames = 5,
    .period = 14,
    .muzzle = {60, -24},
    .projectile = Kind::obj_bullet_pistol,
    .spreads = true_shot,
    .speed = 50,
    .has_tracer = true,
    .casing_distance = 40,
    .flash_turns = straight,
    .sound = Sound::s_pistolshot,
};

constexpr GunRules rifle{
    .idle_pose = Sprite::spr_g_ass,
    .firing_pose = Sprite::spr_g_ass_s,
    .pose_frames = 3,
    .period = 8,
    .muzzle = {65, -10},
    .projectile = Kind::obj_bullet_assult,
    .spreads = rifle_shot,
    .speed = 50,
    .has_tracer = true,
    .casing_distance = 25,
    .flash_turns = straight,
    .sound = Sound::m16shot,
    .report = GunRules::Report::looping,
};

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
    .sound = Sound::sndflame,
    .report = GunRules::Report::looping,
};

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
    .flash_turns = to_either_side,
    .sound = Sound::shotgunshot,
    .report = GunRules::Report::unless_playing,
};

constexpr GunRules ray_gun{
    .idle_pose = Sprite::spr_g_ray,
    .firing_pose = Sprite::spr_g_ray_s,
    .pose_frames = 5,
    .period = 20,
    .muzzle = {75, 0},
    .projectile = Kind::obj_bullet_ray,
    .spreads = true_shot,
    .speed = 50,
    .speed_on_phones = 500,
    .flash = Kind::ray_flare,
    .flash_turns = straight,
    .sound = Sound::raygunsnd,
};

constexpr GunRow rows[]{
    {
        .gun = Gun::pistol,
        .magazine = std::nullopt,
        .refills = Refills{0, 0},
        .drop = std::nullopt,
        .icon = Sprite::spr_haspist,
        .sale = std::nullopt,
        .voice = std::nullopt,
        .rules = pistol,
    },
    {
        .gun = Gun::rifle,
        .magazine = Magazine{&State::ak47ammo, 176, 175},
        .refills = Refills{36, 36},
        .drop = GunDrop{Kind::objakadrop, Sprite::objakadrop, false, 72, Kind::aka_tutorial, 144},
        .icon = Sprite::spr_has47,
        .sale =
            Sale{Kind::buyassault,
                 Sprite::buyassault,
                 30,
                 {Kind::ques_buyassault, Sprite::ques_buyassault, Kind::assaultbuy_yes, Kind::assaultbuy_no},
                 144,
                 false},
        .voice = Sound::ak47voice,
        .rules = rifle,
    },
    {
        .gun = Gun::flamethrower,
        .magazine = Magazine{&State::flameammo, 650, 640},
        .refills = Refills{150, 100},
        .drop = GunDrop{Kind::objflamedrop, Sprite::objflamedrop, true, 300, Kind::flame_tuttorial, 200},
        .icon = Sprite::sprhasflame,
        .sale = Sale{Kind::buyflame,
                     Sprite::buyflame,
                     50,
                     {Kind::ques_buyflame, Sprite::ques_buyflame, Kind::flamebuy_yes, Kind::flamebuy_no},
                     400,
                     false},
        .voice = Sound::flamevoice,
        .rules = flamethrower,
    },
    {
        .gun = Gun::shotgun,
        .magazine = Magazine{&State::shotammo, 63, 62},
        .refills = Refills{11, 11},
        .drop = GunDrop{Kind::objshotdrop, Sprite::objshotdrop, false, 21, Kind::shot_tutorial, 21},
        .icon = Sprite::spr_hasshot,
        .sale = Sale{Kind::buyshotgun,
                     Sprite::buyshotgun,
                     15,
                     {Kind::ques_shotbuy, Sprite::ques_shotbuy, Kind::shotbuy_yes, Kind::shotbuy_no},
                     42,
                     true},
        .voice = Sound::shotgunvoice,
        .rules = shotgun,
    },
    {
        .gun = Gun::ray,
        .magazine = Magazine{&State::spaceammo, 50, 49},
        .refills = Refills{10, 10},
        .drop = GunDrop{Kind::objspacedrop, Sprite::objspacedrop, false, 24, Kind::space_tutorial, 30},
        .icon = Sprite::sprhasspace,
        .sale = Sale{Kind::buyspace,
                     Sprite::buyspace,
                     75,
                     {Kind::ques_spacebuy, Sprite::ques_spacebuy, Kind::spacebuy_yes, Kind::spacebuy_no},
                     30,
                     false},
        .voice = Sound::rayvoice,
        .rules = ray_gun,
    },
};

constexpr bool is_in_order() {
    for (std::size_t index = 0; index < std::size(rows); ++index)
        if (index_of(rows[index].gun.value) != index + 1) return false;
    return std::size(rows) == gun_count;
}
static_assert(is_in_order(), "every gun has its row, in the order of Gun");

constexpr Arsenal rules_of_rows() {
    return [&]<std::size_t... index>(std::index_sequence<index...>) {
        return Arsenal{{rows[index].rules.value...}};
    }
    (std::make_index_sequence<gun_count>{});
}

} // namespace

std::span<const GunRow> every_gun() {
    return rows;
}

const GunRow& row_of(Gun gun) {
    return rows[index_in_rows(gun)];
}

constexpr Arsenal player_arsenal = rules_of_rows();

constexpr Arsenal touch_player_arsenal = [] {
    Arsenal arsenal = player_arsenal;
    const auto rules = [&](Gun gun) -> GunRules& { return arsenal.guns[index_in_rows(gun)]; };
    for (const Gun gun : {Gun::pistol, Gun::rifle}) {
        rules(gun).speed = rules(gun).speed_on_phones = 100;
        rules(gun).has_tracer = false;
    }
    rules(Gun::pistol).period = 20;
    rules(Gun::rifle).spreads = loose_rifle_shot;
    rules(Gun::shotgun).period = 45;
    rules(Gun::shotgun).spreads = loose_buckshot;
    rules(Gun::ray).speed_on_phones = ray_gun.speed;
    return arsenal;
}();

} // namespace murk
