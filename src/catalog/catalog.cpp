/*
 * Supplies the catalogue's tables as spans over static arrays, which stay valid after the call.
 * Kind and room names come from the same lists as their enums, so an enumerator's value is the
 * index of its name.
 */
#include "catalog/font.hpp"
#include "catalog/kind.hpp"
#include "catalog/room.hpp"

namespace murk {

std::span<const std::string_view> kind_names() {
    static constexpr std::string_view names[]{
#define KIND(name) #name,
#include "catalog/kinds.inc"
#undef KIND
    };
    return names;
}

std::span<const std::string_view> room_names() {
    static constexpr std::string_view names[]{
#define ROOM(name) #name,
#include "catalog/rooms.inc"
#undef ROOM
    };
    return names;
}

std::span<const int> font_sizes() {
    // Kept in the order of Font by hand.
    static constexpr int sizes[]{
        40,  // font0
        56,  // font1
        108, // font3
        32,  // font_boards
        44,  // highestfont
        36,  // xpfont
        48,  // name_entry
        36,  // countdown
        20,  // small
    };
    return sizes;
}

} // namespace murk
