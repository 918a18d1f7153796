/*
 * Turns a stream of input events into a state that holds still for one frame. begin_frame() clears
 * the last frame's changes, queues the new events and hands them in order to the take() overloads
 * until one refuses. That event and all behind it stay in the queue for the next frame.
 */
#include "platform/frame/input.hpp"

namespace murk {
namespace {

bool has_changed(const Switch& state) {
    return state.pressed || state.released;
}

// A repeat of the present state is used up without effect, but a second change has to wait. A
// press and release arriving together show as pressed in one frame and released in the next. The
// assignment also ends a forgotten press, whose release goes unreported.
bool flip(Switch& state, bool down) {
    if (state.held == down) return true;
    if (has_changed(state)) return false;
    state = {.held = down, .pressed = down, .released = !down && !state.press_is_forgotten};
    return true;
}

} // namespace

template <class Action>
void Input::for_each_switch(Action action) {
    std::ranges::for_each(keys_, action);
    std::ranges::for_each(touches_, action);
    std::ranges::for_each(pad_, action);
}

void Input::clear_changes() {
    for_each_switch([](Switch& state) { state.pressed = state.released = false; });
    typed_.clear();
}

void Input::begin_frame(const std::vector<InputEvent>& events) {
    // Comes before the events are taken, since flip() refuses a switch that still shows a change.
    clear_changes();
    waiting_.insert(waiting_.end(), events.begin(), events.end());
    auto next = waiting_.begin();
    // Stopping at the first refusal, rather than skipping it, keeps events of different switches
    // in their order.
    while (next != waiting_.end() && std::visit([this](const auto& event) { return take(event); }, *next))
        ++next;
    waiting_.erase(waiting_.begin(), next);
}

void Input::forget_presses() {
    clear_changes();
    // Overwrites the mark on all switches, so one that is not held now reports its next release as
    // usual.
    for_each_switch([](Switch& state) { state.press_is_forgotten = state.held; });
}

bool Input::any_key_pressed() const {
    return std::ranges::any_of(keys_, &Switch::pressed);
}

Vec Input::stick(Stick which) const {
    // Each axis is judged alone: at a dead zone of 0.05, a deflection of 0.04 and 0.9 reads 0 and
    // 0.9.
    const auto live = [this](double axis) { return std::abs(axis) < dead_zone_ ? 0 : axis; };
    const Vec deflection = sticks_[index_of(which)];
    return {live(deflection.x), live(deflection.y)};
}

bool Input::take(const KeyEvent& event) {
    auto& state = keys_[index_of(event.key)];
    // Within one frame the order of typing and erasing would be lost, so they never share one.
    if (event.key == Key::backspace && !typed_.empty()) return false;
    if (event.key != Key::other) return flip(state, event.down);
    // It stands for many keys at once, so only its presses mean anything.
    state.pressed |= event.down;
    return true;
}

bool Input::take(const TextEvent& event) {
    // The other half of the rule for backspace: text typed after it waits a frame.
    if (key(Key::backspace).pressed) return false;
    typed_ += event.text;
    return true;
}

bool Input::take(const TouchEvent& event) {
    auto& state = touches_.at(index_of(event.touch));
    // A press or release is seen where it happened, not where the pointer has gone since.
    if (has_changed(state)) return false;
    // Set only once the event is accepted, so even a plain move waits behind a press or release of
    // this frame.
    state.place = event.place;
    return event.change == TouchEvent::Change::moved || flip(state, event.change == TouchEvent::Change::down);
}

bool Input::take(const PadButtonEvent& event) {
    // Without a gamepad the event is dropped as taken. Refusing it would block the queue.
    return !pad_connected_ || flip(pad_[index_of(event.button)], event.down);
}

bool Input::take(const StickEvent& event) {
    if (pad_connected_) sticks_[index_of(event.stick)] = event.deflection;
    return true;
}

bool Input::take(const PadConnectionEvent& event) {
    pad_connected_ = event.connected;
    // Runs on connecting as well as on disconnecting, so a button held at that moment simply stops
    // being held, with no release reported.
    pad_ = {};
    sticks_ = {};
    return true;
}

} // namespace murk
