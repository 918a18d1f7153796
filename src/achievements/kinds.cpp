/*
 * Registers the achievements page, the badges and the judges in turn.
 */
#include "achievements/kinds.hpp"

namespace murk {

void add_achievements_kinds(Kinds& kinds) {
    add_achievements_page(kinds);
    add_badges(kinds);
    add_judges(kinds);
}

} // namespace murk
