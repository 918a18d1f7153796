#pragma once

#include "shell/object.hpp"

namespace murk::boss1 {

/// From where `boss` stands, the way that it faces.
void throw_mace(Object& boss);

/// The mace, if it is on its way out or back.
[[nodiscard]] const Instance* flying_mace(const World& world);

} // namespace murk::boss1
