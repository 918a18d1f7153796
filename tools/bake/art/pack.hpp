#pragma once

#include "image.hpp"

#include <vector>

namespace bake {

struct Place {
    int page = 0;
    int x = 0;
    int y = 0;
};

struct PackedAtlas {
    std::vector<Image> pages;
    std::vector<Place> places; ///< One for each image, in their order.
};

/// Pages are kept small, so that the game can load one between two frames, unless all has to be on one.
[[nodiscard]] PackedAtlas pack(const std::vector<Image>& images, bool on_one_page);

} // namespace bake
