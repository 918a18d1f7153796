#pragma once

#include "platform/headless/headless_host.hpp"
#include "shell/object.hpp"

#include <functional>

namespace murk {

struct PlayOptions {
    Device device = Device::windows;
    std::uint64_t seed = 1;
    /// Takes the place of the room's own contents.
    std::optional<RoomLayout> layout{};
    /// Text for the end of the settings file.
    std::string more_settings{};
    /// Takes the place of the headless host's own.
    Http* http = nullptr;
};

/// Whether a player on that device can ever get to that room.
[[nodiscard]] bool is_entered_on(Room room, Device device);

/// The real game on the headless host, worked as a player would. Whatever a player could not do, such
/// as clicking a button that is off screen, throws.
class Play {
public:
    /// Puts the save in place, loads it, enters the room and runs its first frame.
    Play(const Saved& save, Room room, const PlayOptions& options = {});

    Play& run(int frames = 1);
    /// Returns the number of frames that it took.
    int run_until(const std::function<bool()>& done, int most_frames = 2000);
    int run_until(Room room, int most_frames = 2000);
    Play& enter(Room room);

    // These only queue their input: the next frame sees it.
    Play& hold(Key key) { return send(KeyEvent{key, true}); }
    Play& release(Key key) { return send(KeyEvent{key, false}); }
    Play& hold(PadButton button) { return send(PadButtonEvent{button, true}); }
    Play& release(PadButton button) { return send(PadButtonEvent{button, false}); }
    Play& point_at(Vec place, int touch = 0) { return send_touch(place, touch, TouchEvent::Change::moved); }
    Play& hold_at(Vec place, int touch = 0) { return send_touch(place, touch, TouchEvent::Change::down); }
    Play& release_at(Vec place, int touch = 0) { return send_touch(place, touch, TouchEvent::Change::up); }
    Play& push(Stick stick, Vec deflection) { return send(StickEvent{stick, deflection}); }
    Play& plug_pad(bool connected = true) { return send(PadConnectionEvent{connected}); }
    Play& type(const std::string& text) { return hold(Key::other).send(TextEvent{text}); }
    Play& send(const InputEvent& event);

    // These run a frame with the press and a frame with the release.
    Play& tap(Key key) { return hold(key).run().release(key).run(); }
    Play& tap(PadButton button) { return hold(button).run().release(button).run(); }
    Play& click(Vec place) { return hold_at(place).run().release_at(place).run(); }
    /// Waits for the button to stop sliding and clicks its middle.
    Play& click(Kind button) { return click(place_of(button)); }
    /// Plugs the gamepad in, steers the cursor onto the button and taps.
    Play& pad_click(Kind button, PadButton with = PadButton::a) { return steer_to(button).tap(with); }
    Play& steer_to(Kind button);
    /// The middle of its mask, once it has stopped sliding.
    Vec place_of(Kind button);

    Instance& spawn(Kind kind, Vec at = {}) { return world().spawn({kind, at}); }
    Play& destroy_all(Kind kind);

    [[nodiscard]] State& state() { return game_->state; }
    [[nodiscard]] World& world() { return game_->world; }
    [[nodiscard]] Room room() { return world().room(); }
    [[nodiscard]] int count(Kind kind) { return world().count(kind); }
    [[nodiscard]] bool exists(Kind kind) { return count(kind) > 0; }
    template <class Class = Instance>
    [[nodiscard]] Class& the(Kind kind) {
        return World::as<Class>(world().the(kind));
    }
    /// The number under that key in the settings file.
    [[nodiscard]] double saved(std::string_view key);
    [[nodiscard]] int times_played(Sound sound) const { return host.audio[sound].times_started; }
    /// Whether the last frame drew that text, or that sprite.
    [[nodiscard]] bool shows(std::string_view text);
    [[nodiscard]] bool shows(Sprite sprite);

    HeadlessHost host;

private:
    Play& send_touch(Vec place, int touch, TouchEvent::Change change);

    std::unique_ptr<Game> game_;
};

} // namespace murk
