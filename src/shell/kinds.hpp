#pragma once

#include "catalog/sound.hpp"

#include <span>

namespace murk {

class Kinds;

/// Defines every kind of this folder, by calling the rest. The guns, which come later, name the loops of
/// theirs that the pause stops.
void add_shell_kinds(Kinds& kinds, std::span<const Sound> gun_loops_paused);

void add_start_up(Kinds& kinds);
void add_logo(Kinds& kinds);
void add_title(Kinds& kinds);
void add_menu_buttons(Kinds& kinds);
void add_back_button(Kinds& kinds);
void add_click_feedback(Kinds& kinds);
void add_menu_figures(Kinds& kinds);
void add_cursor(Kinds& kinds);
void add_sound_control(Kinds& kinds);
void add_weather(Kinds& kinds);
void add_questions(Kinds& kinds);
void add_notices(Kinds& kinds);
void add_pause(Kinds& kinds, std::span<const Sound> gun_loops);
void add_mode_pick(Kinds& kinds);

} // namespace murk
