#pragma once

#include "player/ammunition.hpp"
#include "player/body.hpp"
#include "shell/mode.hpp"
#include "support/test.hpp"

namespace murk {

/// An arena without walls or waves: the player stands alone, and only what a test brings is there.
class Field : public Play {
public:
    static constexpr Vec centre{850, 480};

    explicit Field(Device device = Device::windows, const Saved& save = {}, std::optional<Room> room = {})
        : Play{save,
               room.value_or(play_room(Mode::no_escape, device)),
               {.device = device, .layout = layout(device)}} {}

    [[nodiscard]] Instance& player() { return the(Kind::objplay_weapon); }

    /// Lays a drop at the player's feet, and runs the frame in which it is taken.
    Field& take(Kind drop) {
        spawn(drop, player().position);
        run();
        return *this;
    }

    int frames_until_gone(Kind kind) {
        return run_until([&] { return !exists(kind); });
    }

private:
    static RoomLayout layout(Device device) {
        RoomLayout room{{1706, 960}};
        if (device != Device::windows) room.add({{Kind::analogcontrol}, {Kind::analogcontrol2}});
        return room.add({{Kind::objplay_weapon, centre},
                         {Kind::obj_bonecollection, centre},
                         {Kind::zombiemoveto, centre},
                         {Kind::zombiemoveto2, centre},
                         {Kind::zombiecoinshowing, {390, 10}}});
    }
};

} // namespace murk
