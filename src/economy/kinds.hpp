#pragma once

namespace murk {

class Kinds;

/// Defines every kind of this folder, by calling the rest.
void add_economy_kinds(Kinds& kinds);

void add_coin_awards(Kinds& kinds);
void add_counters(Kinds& kinds);
void add_flying_money(Kinds& kinds);
void add_exchange(Kinds& kinds);
void add_slot_machine(Kinds& kinds);
void add_links(Kinds& kinds);
void add_ads(Kinds& kinds);

void add_skin_shop(Kinds& kinds);
void add_costumes(Kinds& kinds);
void add_pause_shop(Kinds& kinds);
void add_stat_upgrades(Kinds& kinds);
void add_stat_displays(Kinds& kinds);

} // namespace murk
