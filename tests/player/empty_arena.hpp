#pragma once

#include "shell/mode.hpp"
#include "support/test.hpp"

namespace murk {

struct ArenaSetup {
    Saved save;
    Device device = Device::windows;
    Mode mode = Mode::no_escape;
    Kind player = Kind::objplay_weapon;
};

/// A play room with nothing in it but a player and its controls.
class EmptyArena : public Play {
public:
    static constexpr Vec start{850, 400};
    static constexpr Vec aim_stick{1505, 825};
    static constexpr Vec walk_stick{165, 825};

    explicit EmptyArena(const ArenaSetup& setup = {})
        : Play{setup.save, play_room(setup.mode, setup.device), options(setup)}, player{the(setup.player)} {}

    /// As a purchase would.
    void give(Gun gun, int rounds);
    /// Holds the mouse or the aim stick.
    Play& fire_toward(double heading);
    /// How far the player gets in one frame.
    Vec step();

    Instance& player;

private:
    static PlayOptions options(const ArenaSetup& setup);
};

} // namespace murk
