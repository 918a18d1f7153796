#pragma once

namespace murk {

class Kinds;

/// Defines every kind of this folder, by calling the rest.
void add_achievements_kinds(Kinds& kinds);

void add_achievements_page(Kinds& kinds);
void add_badges(Kinds& kinds);
void add_judges(Kinds& kinds);

} // namespace murk
