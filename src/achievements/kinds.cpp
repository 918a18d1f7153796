#include "achievements/kinds.hpp"

namespace murk {

void add_achievements_kinds(Kinds& kinds) {
    add_judges(kinds);
}

} // namespace murk
