#pragma once

#include "platform/ports/ids.hpp"

namespace murk {

/// The drawing layers, back to front. Within one, the younger instance lies on top.
enum class Depth : std::int16_t {
    stain = 200,
    remains = 101,
    halo = 90,
    drop = 80,
    shadow = 70,
    legs = 65,
    debris = 60, ///< Casings and body parts in flight.
    can = 50,
    zombie = 40,
    boss = 30,
    aura = 20,
    player = 10,
    hair = 7,
    skin = 5,
    hat = 3,
    effect = -10,
    streak = -20,
    weather = -30,
    walls = -100,
    light = -150,
    popup = -200,
    veil = -300, ///< What tints the whole play field.
    banner = -400,
    hud = -500,
    touch_stick = -700,

    screenshot = -1000, ///< The frozen room; all that follows can lie over it.
    panel = -1100,
    figure = -1200,
    button = -1300,
    label = -1400,
    award = -1500,
    badge = -1600,
    dimmer = -2000,
    dialog = -2100,
    answer = -2200,
    flash = -2300,
    cursor = -2400,
};

} // namespace murk
