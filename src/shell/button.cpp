/*
 * Turns mouse and gamepad input into a button's action. The mouse arrives through on_input and the
 * pad through on_touch; both lead to click, which may test the dialog lock and then acts at once
 * or after a delay. Derived classes that override these handlers have to call the base versions to
 * keep that path.
 */
#include "shell/button.hpp"

namespace murk {

// Forms with a held state stay true in every frame the button is down, the others only in the
// frame of the change.
bool pad_clicks(const Input& input, Pad form) {
    const Switch& shoulder = input.pad(PadButton::right_shoulder);
    const Switch& trigger = input.pad(PadButton::right_trigger);
    const Switch& a = input.pad(PadButton::a);
    switch (form) {
    case Pad::none: break;
    case Pad::pressed: return shoulder.pressed || trigger.pressed || a.pressed;
    case Pad::released: return shoulder.released || trigger.released || a.released;
    case Pad::released_or_a_pressed: return shoulder.released || trigger.released || a.pressed;
    case Pad::released_or_a_held: return shoulder.released || trigger.released || a.held;
    case Pad::shoulder_pressed_or_others_held: return shoulder.pressed || trigger.held || a.held;
    }
    return false;
}

bool mouse_clicks(const Object& button, Mouse form) {
    const Switch& mouse = button.input().mouse();
    const bool either = form == Mouse::press_or_release;
    // With press_or_release, one full click counts twice: as the mouse goes down and as it comes
    // up.
    const bool happened = (mouse.pressed && (either || form == Mouse::press)) ||
                          (mouse.released && (either || form == Mouse::release));
    return happened && button.is_under_pointer();
}

bool any_touch_within(const Object& button, bool Switch::*state) {
    for (int touch = 0; touch < touch_count; ++touch)
        if (button.input().touch(touch).*state && button.bounds().contains(button.world().pointer(touch)))
            return true;
    return false;
}

Traits button_traits(Sprite sprite, Depth depth) {
    // Touching this kind is what brings the cursor to on_touch, and so makes pad clicks work.
    return {.sprite = sprite, .depth = depth, .touches = {Kind::crosshair_menu}};
}

void Button::on_create() {
    rule_.slide.start(*this);
}

void Button::on_input() {
    if (mouse_clicks(*this, rule_.mouse)) click(false);
}

void Button::on_touch(Instance& /*cursor*/) {
    if (pad_clicks(input(), rule_.pad)) click(true);
}

void Button::on_alarm(int alarm) {
    if (alarm == delay_over) act_unless_locked();
    if (alarm == sequel_due) sequel_(*this);
}

void Button::in_next_frame(Action sequel) {
    // There is room for one sequel: a second call before the alarm replaces the first.
    sequel_ = std::move(sequel);
    arm(sequel_due, 1);
}

void Button::click(bool by_pad) {
    // With at_mouse_click and the lock held, a mouse click is dropped here while a pad click goes
    // on.
    const bool tests_lock = rule_.lock == Lock::at_click || rule_.lock == Lock::at_click_and_action ||
                            (rule_.lock == Lock::at_mouse_click && !by_pad);
    if (tests_lock && state().questionask.is_held()) return;

    // Set before the action can run, so that it can ask which device clicked.
    by_pad_ = by_pad;
    if (const int delay = by_pad ? rule_.pad_delay : rule_.mouse_delay; delay > 0)
        arm(delay_over, delay);
    else
        act_unless_locked();
}

void Button::act_unless_locked() {
    // The lock may have been taken during the delay, so at_click_and_action tests it a second
    // time.
    const bool tests_lock = rule_.lock == Lock::at_action || rule_.lock == Lock::at_click_and_action;
    if (!tests_lock || !state().questionask.is_held()) act();
}

} // namespace murk
