#pragma once

#include "platform/ports/input_event.hpp"
#include "platform/sdl/owned.hpp"

#include <vector>

namespace murk {

/// The first gamepad that is plugged in; when it goes, the next.
class SdlGamepad {
public:
    /// Looking for gamepads takes a while, so it is not done before the first picture.
    void start();
    void translate(const SDL_Event& event, std::vector<InputEvent>& events);
    void rumble(double level);

private:
    void connect(std::vector<InputEvent>& events);
    void move_axis(const SDL_ControllerAxisEvent& motion, std::vector<InputEvent>& events);
    [[nodiscard]] Vec deflection(SDL_GameControllerAxis across, SDL_GameControllerAxis down) const;

    Owned<SDL_GameController, SDL_GameControllerClose> pad_;
    bool trigger_down_ = false;
};

} // namespace murk
