#pragma once

namespace murk {

class Kinds;

/// Defines every kind of this folder, by calling the rest.
void add_enemies_kinds(Kinds& kinds);

// zombies/
void add_zombies(Kinds& kinds);
void add_limbs(Kinds& kinds);
void add_kill_zones(Kinds& kinds);

// cans/
void add_cans(Kinds& kinds);
void add_explosions(Kinds& kinds);

// waves/
void add_announcements(Kinds& kinds);
void add_wave_generators(Kinds& kinds);
void add_trickles(Kinds& kinds);

// bosses/
void add_boss_markers(Kinds& kinds);
void add_boss_escorts(Kinds& kinds);
void add_boss_corpses(Kinds& kinds);

} // namespace murk
