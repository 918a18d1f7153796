#pragma once

namespace murk {

class Kinds;

namespace boss1 {

/// Defines boss 1 and all that comes with it, by calling the rest.
void add_kinds(Kinds& kinds);

void add_walk(Kinds& kinds);
void add_throw(Kinds& kinds);
void add_stand(Kinds& kinds);
void add_run(Kinds& kinds);
void add_hurt(Kinds& kinds);
void add_pickup(Kinds& kinds);
void add_maces(Kinds& kinds);
void add_fight(Kinds& kinds);
void add_effects(Kinds& kinds);

} // namespace boss1
} // namespace murk
