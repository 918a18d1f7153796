#pragma once

#include "platform/frame/kinds.hpp"

namespace murk {

struct Placement {
    Kind kind;
    Vec at{};
    Scale scale{};
    double angle = 0;
};

struct RoomLayout {
    Vec size;
    Sprite backdrop = no_sprite;         ///< Drawn first, at the room's origin.
    std::vector<Placement> placements{}; ///< Created in this order.

    RoomLayout& add(const std::vector<Placement>& more) {
        placements.insert(placements.end(), more.begin(), more.end());
        return *this;
    }
};

/// The layers, from `back` to `front`, whose pictures are soft enough to be drawn at a share of the
/// resolution.
struct SoftLayers {
    Depth back{};
    Depth front{};
    double resolution = 1;

    [[nodiscard]] bool hold(Depth depth) const { return resolution < 1 && depth <= back && depth >= front; }
};

/// All that makes a world one particular game. Play begins in the first room.
struct Content {
    Kinds kinds;
    std::vector<RoomLayout> rooms;
    std::span<const SpriteInfo> sprites;
    SoftLayers soft_layers{};

    RoomLayout& operator[](Room room) { return rooms.at(index_of(room)); }
};

} // namespace murk
