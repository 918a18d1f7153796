#pragma once

#include "platform/ports/ids.hpp"
#include "platform/ports/input_event.hpp"

#include <array>
#include <vector>

namespace murk {

/// A key, a gamepad button or a finger, as it stands in this frame.
struct Switch {
    bool held = false;
    bool pressed = false;
    bool released = false;
    bool press_is_forgotten = false;
};

struct Touch : Switch {
    Vec place; ///< As a share of the view: World::pointer gives it in the room.
};

/// The controls as they stand for one whole frame.
class Input {
public:
    /// Takes in what has happened. A second change of one switch waits for the next frame, with all
    /// that came after it, so that no press or release is lost.
    void begin_frame(const std::vector<InputEvent>& events);
    /// What is held stays held, but its release will not be seen: it belongs to an earlier screen.
    void forget_presses();

    [[nodiscard]] const Switch& key(Key which) const { return keys_[index_of(which)]; }
    [[nodiscard]] bool any_key_pressed() const;
    /// The characters typed in this frame, in UTF-8.
    [[nodiscard]] const std::string& typed() const { return typed_; }

    [[nodiscard]] const Touch& touch(int slot) const { return touches_[index_of(slot)]; }
    /// The left mouse button, or the first finger.
    [[nodiscard]] const Touch& mouse() const { return touches_[0]; }

    [[nodiscard]] bool pad_connected() const { return pad_connected_; }
    [[nodiscard]] const Switch& pad(PadButton which) const { return pad_[index_of(which)]; }
    [[nodiscard]] Vec stick(Stick which) const;
    /// An axis that is deflected less reads 0.
    void set_dead_zone(double share) { dead_zone_ = share; }

private:
    // Each returns false if the event has to wait.
    bool take(const KeyEvent& event);
    bool take(const TextEvent& event);
    bool take(const TouchEvent& event);
    bool take(const PadButtonEvent& event);
    bool take(const StickEvent& event);
    bool take(const PadConnectionEvent& event);

    template <class Action>
    void for_each_switch(Action action);
    void clear_changes();

    std::vector<InputEvent> waiting_;
    std::array<Switch, index_of(Key::other) + 1> keys_;
    std::array<Touch, touch_count> touches_;
    std::array<Switch, index_of(PadButton::right_trigger) + 1> pad_;
    std::array<Vec, 2> sticks_;
    std::string typed_;
    double dead_zone_ = 0.05;
    bool pad_connected_ = false;
};

} // namespace murk
