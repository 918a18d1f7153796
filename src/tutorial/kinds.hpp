#pragma once

namespace murk {

class Kinds;

/// Defines every kind of this folder, by calling the rest.
void add_tutorial_kinds(Kinds& kinds);

void add_director(Kinds& kinds);
void add_targets(Kinds& kinds);
void add_tutorial_pickups(Kinds& kinds);
void add_tutorial_banners(Kinds& kinds);
void add_control_signs(Kinds& kinds);
void add_door_markers(Kinds& kinds);
void add_notes(Kinds& kinds);
void add_hints(Kinds& kinds);

} // namespace murk
