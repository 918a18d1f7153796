#pragma once

#include "player/body.hpp"
#include "support/test.hpp"

namespace murk {

/// An open field with the player and the two entry markers, and whatever else is given.
class Field : public Play {
public:
    static constexpr Vec player{1500, 800};
    static constexpr Vec middle{600, 400};
    static constexpr Vec top_marker{853, 300};
    static constexpr Vec side_marker{60, 371};

    explicit Field(const std::vector<Placement>& more = {}, const Saved& save = {},
                   Device device = Device::windows)
        : Play{save, Room::PlayroomPC, {.device = device, .layout = layout(device).add(more)}} {}

    Body& add(Kind kind, Vec at = middle) { return World::as<Body>(spawn(kind, at)); }

    /// Puts a shot on its victim for one frame of contact, and tells whether the victim stopped it.
    bool hit(const Instance& victim, Kind shot) {
        const Handle handle{spawn(shot, victim.position - Vec{10, 0})};
        if (shot == Kind::obj_bullet_ray) destroy_all(Kind::obj_raysparky);
        if (shot == Kind::obj_raysparky) handle.get()->angle = Heading::right;
        run();
        const bool was_stopped = handle.get() == nullptr;
        handle.destroy();
        return was_stopped;
    }

private:
    static RoomLayout layout(Device device) {
        RoomLayout room{{1706, 960}};
        if (device != Device::windows) room.add({{Kind::analogcontrol}, {Kind::analogcontrol2}});
        return room.add({{Kind::objplay_weapon, player},
                         {Kind::zombiemoveto, top_marker},
                         {Kind::zombiemoveto2, side_marker}});
    }
};

} // namespace murk
