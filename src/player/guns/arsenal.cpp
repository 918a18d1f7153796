#include "player/guns/arsenal.hpp"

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

} // namespace

constexpr Arsenal player_arsenal{{GunRules{}, pistol, rifle, flamethrower, shotgun, ray_gun}};

constexpr Arsenal touch_player_arsenal = [] {
    Arsenal arsenal = player_arsenal;
    for (const Gun gun : {Gun::pistol, Gun::rifle}) {
        arsenal[gun].speed = arsenal[gun].speed_on_phones = 100;
        arsenal[gun].has_tracer = false;
    }
    arsenal[Gun::pistol].period = 20;
    arsenal[Gun::rifle].spreads = loose_rifle_shot;
    arsenal[Gun::shotgun].period = 45;
    arsenal[Gun::shotgun].spreads = loose_buckshot;
    arsenal[Gun::ray].speed_on_phones = ray_gun.speed;
    return arsenal;
}();

} // namespace murk
