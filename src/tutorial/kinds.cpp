#include "tutorial/kinds.hpp"

namespace murk {

void add_tutorial_kinds(Kinds& kinds) {
    add_tutorial_pickups(kinds);
}

} // namespace murk
