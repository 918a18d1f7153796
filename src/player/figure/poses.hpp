#pragma once

#include "catalog/sprite.hpp"

#include <array>

namespace murk {

/// A figure's pictures with each gun, and with none. Every skin has them in the survivor's order.
using Poses = std::array<Sprite, 12>;

inline constexpr Poses survivor_poses{Sprite::spr_g_pistol, Sprite::spr_g_pistol_s, Sprite::spr_g_ass,
                                      Sprite::spr_g_ass_s,  Sprite::spr_g_flame,    Sprite::spr_g_flame_s,
                                      Sprite::spr_g_shot,   Sprite::spr_g_shot_s,   Sprite::spr_g_shot_r,
                                      Sprite::spr_g_ray,    Sprite::spr_g_ray_s,    Sprite::spr_g_none};

} // namespace murk
