/*
 * Registers the shell's kinds by calling the add function of one part after another.
 */
#include "shell/kinds.hpp"

#include "shell/dialog.hpp"

namespace murk {

void add_shell_kinds(Kinds& kinds, std::span<const Sound> gun_loops_paused) {
    add_dialog_companions(kinds);
    add_start_up(kinds);
    add_logo(kinds);
    add_title(kinds);
    add_menu_buttons(kinds);
    add_back_button(kinds);
    add_click_feedback(kinds);
    add_menu_figures(kinds);
    add_cursor(kinds);
    add_sound_control(kinds);
    add_weather(kinds);
    add_questions(kinds);
    add_notices(kinds);
    // The caller supplies the gun loops, so the shell needs no list of its own.
    add_pause(kinds, gun_loops_paused);
    add_mode_pick(kinds);
}

} // namespace murk
