#pragma once

namespace murk {

class Kinds;

/// Defines every kind of this folder, by calling the rest.
void add_enemies_kinds(Kinds& kinds);

void add_limbs(Kinds& kinds);
void add_boss_markers(Kinds& kinds);

} // namespace murk
