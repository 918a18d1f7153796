#pragma once

#include "shell/object.hpp"

namespace murk {

/// Defines a drop that looks and acts like `model`, but never expires. A gun comes with `rounds`.
void add_lasting_drop(Kinds& kinds, Kind kind, Kind model, int rounds);

} // namespace murk
