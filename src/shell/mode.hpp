/*
 * Maps modes, the tutorial and the money shop to their rooms, and rooms back to modes. Windows has
 * its own set of rooms and every other device shares the phones' set, so code elsewhere can ask by
 * meaning and not by room.
 */
#pragma once

#include "catalog/room.hpp"
#include "platform/ports/ports.hpp"

#include <optional>

namespace murk {

enum class Mode : std::uint8_t { no_escape, cornered, pacifism };

// Both arrays follow the order of Mode: cornered is 1, which gives Playroom2PC on Windows and
// playroom2 elsewhere. A new mode needs a place in both, and in the list of mode_of.
constexpr Room play_room(Mode mode, Device device) {
    constexpr Room on_windows[]{Room::PlayroomPC, Room::Playroom2PC, Room::PacifistPC};
    constexpr Room on_phones[]{Room::playroom, Room::playroom2, Room::pacifistroom};
    return (device == Device::windows ? on_windows : on_phones)[index_of(mode)];
}

/// The mode is never stored: the room tells it. Nothing outside the six play rooms.
constexpr std::optional<Mode> mode_of(Room room) {
    for (const Mode mode : {Mode::no_escape, Mode::cornered, Mode::pacifism})
        if (room == play_room(mode, Device::windows) || room == play_room(mode, Device::ios)) return mode;
    return std::nullopt;
}

constexpr Room tutorial_room(Device device) {
    return device == Device::windows ? Room::tutPC : Room::tutorialroom;
}

constexpr bool is_tutorial(Room room) {
    return room == Room::tutPC || room == Room::tutorialroom;
}

constexpr Room money_room(Device device) {
    return device == Device::windows ? Room::slotsroom_PC : Room::buyroom;
}

} // namespace murk
