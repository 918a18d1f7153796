#pragma once

#include "library.hpp"

#include <string>

namespace bake {

/// One frame of a sprite as a plain SVG document that needs no other file.
[[nodiscard]] std::string expand(const Library& library, const SpriteSource& sprite, int frame);

} // namespace bake
