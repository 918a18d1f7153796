#include "enemies/kinds.hpp"

namespace murk {

void add_enemies_kinds(Kinds& kinds) {
    add_limbs(kinds);
    add_boss_markers(kinds);
}

} // namespace murk
