#pragma once

#include "shell/object.hpp"

namespace murk {

/// What every menu room holds: the lock's releaser, the back button and the cursor.
[[nodiscard]] std::vector<Placement> menu_controls();
/// The gold and the bones, which drop into the upper corners.
[[nodiscard]] std::vector<Placement> money_counters(double y = 30);
/// The four stats' rows, as `upgrades_backdrop` expects them.
[[nodiscard]] std::vector<Placement> upgrade_controls();

// Each lays out a few rooms: what stands where.
void furnish_menus(Content& content);
void furnish_arenas(Content& content);
void furnish_boards(Content& content);
void furnish_money_rooms(Content& content);
void furnish_shops(Content& content);
void furnish_notes(Content& content);

} // namespace murk
