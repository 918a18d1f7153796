/*
 * Gathers keyboard, mouse, touch and gamepad input behind one poll(), and keeps between calls what
 * single SDL events do not tell, such as which finger holds which touch number.
 */
#pragma once

#include "platform/ports/desktop.hpp"
#include "platform/sdl/sdl_gamepad.hpp"

#include <array>
#include <optional>

namespace murk {

class SdlWindow;

class SdlControls final : public Controls {
public:
    explicit SdlControls(const SdlWindow& window);

    void poll(std::vector<InputEvent>& events) override;
    void rumble(double level) override { gamepad_.rumble(level); }

    /// The window has been closed, or the process asked to end.
    [[nodiscard]] bool is_asked_to_quit() const { return asked_to_quit_; }

private:
    void translate(const SDL_Event& event, std::vector<InputEvent>& events);
    void translate_finger(const SDL_TouchFingerEvent& finger, std::vector<InputEvent>& events);
    [[nodiscard]] TouchEvent mouse_event(TouchEvent::Change change, int x, int y) const;

    // Held by reference, so the window must outlive this object.
    const SdlWindow& window_;
    SdlGamepad gamepad_;
    // The index is the touch number that the game sees; an empty slot is free.
    std::array<std::optional<SDL_FingerID>, touch_count> fingers_;
    int polls_ = 0;
    bool asked_to_quit_ = false;
};

} // namespace murk
