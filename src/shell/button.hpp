#pragma once

#include "shell/slide.hpp"

#include <functional>

namespace murk {

/// What the mouse, or the first finger, has to do on a button.
enum class Mouse : std::uint8_t { none, press, release, press_or_release };

/// What the gamepad's right shoulder, right trigger or A has to do while the cursor is on a button.
enum class Pad : std::uint8_t {
    none,
    pressed,
    released,
    released_or_a_pressed,
    released_or_a_held,
    shoulder_pressed_or_others_held
};

/// When a button needs the dialog lock to be free.
enum class Lock : std::uint8_t {
    ignored,
    at_click,
    at_mouse_click, ///< The gamepad ignores it.
    at_action,      ///< Once its delay is over.
    at_click_and_action,
};

struct ButtonRule {
    Mouse mouse = Mouse::release;
    Pad pad = Pad::released;
    Lock lock = Lock::at_click;
    int mouse_delay = 0; ///< Frames from the click to the action.
    int pad_delay = 0;
    Slide slide{};
};

[[nodiscard]] bool pad_clicks(const Input& input, Pad form);
[[nodiscard]] bool mouse_clicks(const Object& button, Mouse form);
/// The mouse or any finger is in that state, strictly inside the button's bounding box.
[[nodiscard]] bool any_touch_within(const Object& button, bool Switch::*state);

/// The traits of a button that the menu cursor can click.
[[nodiscard]] Traits button_traits(Sprite sprite, Depth depth = Depth::button);

class Button : public Object {
public:
    using Action = std::function<void(Button&)>;

    /// A class that overrides `act` needs no action.
    explicit Button(ButtonRule rule, Action action = {}) : rule_{rule}, action_{std::move(action)} {}

    [[nodiscard]] bool was_clicked_by_pad() const { return by_pad_; }
    /// For an action that has a second half.
    void in_next_frame(Action sequel);

protected:
    /// A derived class has the alarms from `first_free_alarm` on.
    enum Alarm { delay_over, sequel_due, first_free_alarm };

    virtual void act() { action_(*this); }

    void on_create() override;
    void on_alarm(int alarm) override;
    void on_input() override;
    void on_touch(Instance& cursor) override;

private:
    void click(bool by_pad);
    void act_unless_locked();

    ButtonRule rule_;
    Action action_;
    Action sequel_;
    bool by_pad_ = false;
};

} // namespace murk
