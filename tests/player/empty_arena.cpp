/*
 * Builds a bare room around one player, adding the touch controls off Windows, and gives helpers
 * that arm, aim and step that player.
 */
#include "empty_arena.hpp"

#include "player/ammunition.hpp"

namespace murk {

PlayOptions EmptyArena::options(const ArenaSetup& setup) {
    RoomLayout room{{1706, 960}};
    room.add({{setup.player, start}});
    if (setup.device != Device::windows)
        room.add({{Kind::analogcontrol}, {Kind::analogcontrol2}, {Kind::object2}});
    return {.device = setup.device, .layout = room};
}

void EmptyArena::give(Gun gun, int rounds) {
    state().gun = gun;
    // A gun without a counter yields null here, and rounds is then ignored.
    if (int* counter = ammunition_of(state(), gun)) *counter = rounds;
}

Play& EmptyArena::fire_toward(double heading) {
    // The heading is measured from the player for the mouse, but from the stick's own centre on
    // touch devices.
    return hold_at((host.device == Device::windows ? player.position : aim_stick) + along(heading, 80));
}

Vec EmptyArena::step() {
    const Vec before = player.position;
    run();
    return player.position - before;
}

} // namespace murk
