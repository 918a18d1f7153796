#pragma once

namespace murk {

class Kinds;

/// Defines every kind of this folder, by calling the rest.
void add_runend_kinds(Kinds& kinds);

void add_death_screen(Kinds& kinds);
void add_death_figure(Kinds& kinds);
void add_run_totals(Kinds& kinds);
void add_death_buttons(Kinds& kinds);
void add_submission(Kinds& kinds);
void add_name_entry(Kinds& kinds);
void add_board_displays(Kinds& kinds);
void add_board_buttons(Kinds& kinds);

} // namespace murk
