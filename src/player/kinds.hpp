#pragma once

namespace murk {

class Kinds;

/// Defines every kind of this folder, by calling the rest.
void add_player_kinds(Kinds& kinds);

// figure/
void add_player(Kinds& kinds);
void add_touch_player(Kinds& kinds);
void add_companions(Kinds& kinds);
void add_health(Kinds& kinds);
void add_crosshair(Kinds& kinds);
void add_touch_sticks(Kinds& kinds);

// guns/
void add_hurt_families(Kinds& kinds);
void add_projectiles(Kinds& kinds);
void add_flame(Kinds& kinds);

// effects/
void add_shot_effects(Kinds& kinds);
void add_kill_effects(Kinds& kinds);
void add_halos(Kinds& kinds);
void add_text_popups(Kinds& kinds);

// drops/
void add_drops(Kinds& kinds);
void add_drop_spawners(Kinds& kinds);
void add_nuke_effects(Kinds& kinds);
void add_power_up_effects(Kinds& kinds);

// arena/
void add_scenery(Kinds& kinds);
void add_shakers(Kinds& kinds);
void add_hud(Kinds& kinds);

} // namespace murk
