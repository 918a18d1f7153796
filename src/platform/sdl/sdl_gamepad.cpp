/*
 * Keeps at most one controller open and turns its SDL events into pad events. start() has to come
 * first, since SDL reports controllers only once their subsystem runs. Plugging and unplugging
 * lead to connect(), which picks the pad that the sticks are read from and that rumble() shakes.
 * The right trigger is passed on as a button, with its last state kept in trigger_down_.
 */
#include "platform/sdl/sdl_gamepad.hpp"

namespace murk {
namespace {

constexpr std::pair<SDL_GameControllerButton, PadButton> buttons[]{
    {SDL_CONTROLLER_BUTTON_A, PadButton::a},
    {SDL_CONTROLLER_BUTTON_B, PadButton::b},
    {SDL_CONTROLLER_BUTTON_X, PadButton::x},
    {SDL_CONTROLLER_BUTTON_START, PadButton::start},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::right_shoulder},
};

/// A stick at rest wanders this far. The zone is round, so that it does not bend the aim.
constexpr double resting_noise = 0.2;
// Apart, so that a trigger that is held half way does not chatter.
constexpr double trigger_goes_down = 0.5;
constexpr double trigger_goes_up = 0.35;

// The negative side reaches one step further: -32768 / 32767 is just below -1, hence the limit.
double to_share(Sint16 value) {
    return std::max(value / double{SDL_JOYSTICK_AXIS_MAX}, -1.0);
}

} // namespace

void SdlGamepad::start() {
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlGamepad::translate(const SDL_Event& event, std::vector<InputEvent>& events) {
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED: connect(events); break;
    case SDL_CONTROLLERAXISMOTION: move_axis(event.caxis, events); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        for (const auto& [theirs, ours] : buttons)
            if (theirs == event.cbutton.button)
                events.emplace_back(PadButtonEvent{ours, event.cbutton.state == SDL_PRESSED});
        break;
    default: break;
    }
}

void SdlGamepad::connect(std::vector<InputEvent>& events) {
    // A pad that is still attached stays in use, whatever else is plugged in or pulled out.
    if (pad_ && SDL_GameControllerGetAttached(pad_.get())) return;
    pad_.reset();
    trigger_down_ = false;
    // Opening fails for a joystick that SDL does not know as a controller, and the search goes on
    // to the next.
    for (int index = 0; index < SDL_NumJoysticks() && !pad_; ++index)
        pad_.reset(SDL_GameControllerOpen(index));
    events.emplace_back(PadConnectionEvent{pad_ != nullptr});
}

void SdlGamepad::move_axis(const SDL_ControllerAxisEvent& motion, std::vector<InputEvent>& events) {
    if (motion.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
        // The limit depends on the last state: at 0.4 a trigger coming from rest is still up, but
        // one that had reached 0.6 stays down until it falls to 0.35.
        trigger_down_ = to_share(motion.value) > (trigger_down_ ? trigger_goes_up : trigger_goes_down);
        events.emplace_back(PadButtonEvent{PadButton::right_trigger, trigger_down_});
    } else {
        // An event carries a single axis, but the round zone needs both, so the sticks are read
        // afresh.
        events.emplace_back(
            StickEvent{Stick::left, deflection(SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY)});
        events.emplace_back(
            StickEvent{Stick::right, deflection(SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY)});
    }
}

Vec SdlGamepad::deflection(SDL_GameControllerAxis across, SDL_GameControllerAxis down) const {
    const Vec raw{to_share(SDL_GameControllerGetAxis(pad_.get(), across)),
                  to_share(SDL_GameControllerGetAxis(pad_.get(), down))};
    const double reach = length(raw);
    // This also keeps a reach of zero out of the division below.
    if (reach <= resting_noise) return {};
    // Stretches what lies beyond the zone back to the full range: a reach of 0.6 becomes 0.4 / 0.8
    // = 0.5. Beyond a reach of 1 the factor stays at 1, and raw passes unchanged.
    return raw * std::min((reach - resting_noise) / (1 - resting_noise) / reach, 1.0);
}

void SdlGamepad::rumble(double level) {
    // It is renewed in every frame, and so dies away by itself if the game stalls.
    constexpr Uint32 milliseconds = 250;
    // Limited before the cast, because a value outside Uint16 would make the conversion undefined.
    const auto strength = static_cast<Uint16>(std::clamp(level, 0.0, 1.0) * SDL_MAX_UINT16);
    if (pad_) SDL_GameControllerRumble(pad_.get(), strength, strength, milliseconds);
}

} // namespace murk
