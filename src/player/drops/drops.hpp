#pragma once

#include "shell/object.hpp"

namespace murk {

/// Defines a drop that looks and acts like `model`, but never expires.
void add_lasting_drop(Kinds& kinds, Kind kind, Kind model);
/// Defines each gun's lesson: its drop, lasting, with the lesson's rounds.
void add_gun_lessons(Kinds& kinds);

} // namespace murk
