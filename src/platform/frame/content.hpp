#pragma once

#include "platform/frame/kinds.hpp"

namespace murk {

struct Placement {
    Kind kind;
    Vec at;
    Scale scale;
    double angle = 0;
};

struct RoomLayout {
    Vec size;
    Sprite backdrop = no_sprite;       ///< Drawn first, at the room's origin.
    std::vector<Placement> placements; ///< Created in this order.

    RoomLayout& add(const std::vector<Placement>& more) {
        placements.insert(placements.end(), more.begin(), more.end());
        return *this;
    }
};

/// All that makes a world one particular game. Play begins in the first room.
struct Content {
    Kinds kinds;
    std::vector<RoomLayout> rooms;
    std::span<const SpriteInfo> sprites;

    RoomLayout& operator[](Room room) { return rooms.at(index_of(room)); }
};

} // namespace murk
