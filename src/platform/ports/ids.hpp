#pragma once

#include <cstddef>
#include <cstdint>

namespace murk {

// The game's catalog gives these their values. To the platform they are only indices.
enum class Kind : std::uint16_t;
enum class Room : std::uint8_t;
enum class Depth : std::int16_t;
enum class Sprite : std::uint16_t;
enum class Sound : std::uint16_t;
enum class Font : std::uint8_t;

/// The first of every game's sprites is the absence of one.
inline constexpr Sprite no_sprite{0};

template <class Id>
constexpr std::size_t index_of(Id id) {
    return static_cast<std::size_t>(id);
}

} // namespace murk
