#pragma once

#include "platform/ports/geometry.hpp"
#include "platform/ports/ids.hpp"

#include <span>
#include <string_view>

namespace murk {

enum class Room : std::uint8_t {
#define ROOM(name) name,
#include "catalog/rooms.inc"
#undef ROOM
};

inline constexpr Vec menu_size{1280, 720};
inline constexpr Vec arena_size{1706, 960};
/// What an arena's walls enclose. Its pictures are drawn to it.
inline constexpr Rect arena_field{28, 28, 1678, 812};

std::span<const std::string_view> room_names();

} // namespace murk
