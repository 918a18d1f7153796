#include "economy/kinds.hpp"

namespace murk {

void add_economy_kinds(Kinds& kinds) {
    add_coin_awards(kinds);
    add_counters(kinds);
    add_flying_money(kinds);
    add_exchange(kinds);
    add_slot_machine(kinds);
    add_links(kinds);
    add_ads(kinds);
    add_skin_shop(kinds);
    add_costumes(kinds);
    add_pause_shop(kinds);
    add_stat_upgrades(kinds);
    add_stat_displays(kinds);
}

} // namespace murk
