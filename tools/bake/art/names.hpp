#pragma once

#include "library.hpp"

#include <filesystem>

namespace bake {

/// Writes `sprite.hpp` (the enum) and `sprite_table.cpp` (sizes and masks), each only if it changes.
void write_names(const Library& library, const std::filesystem::path& folder);

} // namespace bake
