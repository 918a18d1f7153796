/*
 * Registers boss1_forms, the family that Form::traits names, then lets each part of the boss add
 * its kinds.
 */
#include "enemies/boss1/kinds.hpp"

#include "shell/object.hpp"

namespace murk::boss1 {

void add_kinds(Kinds& kinds) {
    kinds.add(Kind::boss1_forms, {});
    add_walk(kinds);
    add_throw(kinds);
    add_stand(kinds);
    add_run(kinds);
    add_hurt(kinds);
    add_pickup(kinds);
    add_maces(kinds);
    add_fight(kinds);
    add_effects(kinds);
}

} // namespace murk::boss1
