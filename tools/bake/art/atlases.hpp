#pragma once

#include "library.hpp"

#include <filesystem>

namespace bake {

/// Writes the atlas pages and their `index.json`. Only frames whose drawing changed are rendered
/// again, and only their atlases packed again; `cache` holds the rest between bakes.
void bake_atlases(const Library& library, const std::filesystem::path& cache,
                  const std::filesystem::path& output);

} // namespace bake
