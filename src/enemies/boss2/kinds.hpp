#pragma once

namespace murk {

class Kinds;

namespace boss2 {

/// Defines boss 2 and all that comes with it, by calling the rest.
void add_kinds(Kinds& kinds);

void add_walks(Kinds& kinds);
void add_sweeps(Kinds& kinds);
void add_spin(Kinds& kinds);
void add_parts(Kinds& kinds);
void add_bullet(Kinds& kinds);
void add_fight(Kinds& kinds);
void add_effects(Kinds& kinds);

} // namespace boss2
} // namespace murk
