#pragma once

namespace murk {

class Kinds;

/// Defines every kind of this folder, by calling the rest.
void add_tutorial_kinds(Kinds& kinds);

void add_tutorial_pickups(Kinds& kinds);

} // namespace murk
