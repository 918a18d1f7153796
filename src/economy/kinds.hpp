#pragma once

namespace murk {

class Kinds;

/// Defines every kind of this folder, by calling the rest.
void add_economy_kinds(Kinds& kinds);

// money/
void add_coin_awards(Kinds& kinds);
void add_counters(Kinds& kinds);
void add_flying_money(Kinds& kinds);
void add_exchange(Kinds& kinds);
void add_store(Kinds& kinds);
void add_slot_machine(Kinds& kinds);

// free_gold/
void add_links(Kinds& kinds);
void add_rewarded_video(Kinds& kinds);
void add_ad_control(Kinds& kinds);
void add_ad_displays(Kinds& kinds);

// shops/
void add_skin_shop(Kinds& kinds);
void add_pause_shop(Kinds& kinds);
void add_stat_upgrades(Kinds& kinds);
void add_stat_displays(Kinds& kinds);

// skins/
void add_costumes(Kinds& kinds);
void add_portraits(Kinds& kinds);

} // namespace murk
