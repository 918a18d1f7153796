/*
 * Hands one `Kinds` registry to each group's add function in turn; a group whose call is dropped
 * here leaves its kinds without a definition.
 */
#include "economy/kinds.hpp"

namespace murk {

void add_economy_kinds(Kinds& kinds) {
    add_coin_awards(kinds);
    add_counters(kinds);
    add_flying_money(kinds);
    add_exchange(kinds);
    add_store(kinds);
    add_slot_machine(kinds);

    add_links(kinds);
    add_rewarded_video(kinds);
    add_ad_control(kinds);
    add_ad_displays(kinds);

    add_skin_shop(kinds);
    add_pause_shop(kinds);
    add_stat_upgrades(kinds);
    add_stat_displays(kinds);

    add_costumes(kinds);
    add_portraits(kinds);
}

} // namespace murk
