/*
 * Registers the kinds of the run's end by passing one Kinds through the folder's add functions.
 */
#include "runend/kinds.hpp"

namespace murk {

void add_runend_kinds(Kinds& kinds) {
    add_death_screen(kinds);
    add_death_figure(kinds);
    add_run_totals(kinds);
    add_death_buttons(kinds);
    add_submission(kinds);
    add_name_entry(kinds);
    add_board_displays(kinds);
    add_board_buttons(kinds);
}

} // namespace murk
