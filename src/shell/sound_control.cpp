/*
 * Keeps the theme song going and makes it obey two saved switches. A button flips its value in the
 * shared state and saves it, while the applier reloads the saved values in each step and turns
 * them into gain, pause or resume. The two never call each other: the state and the settings file
 * are all that connects them.
 */
#include "shell/button.hpp"
#include "shell/kinds.hpp"

namespace murk {
namespace {

class ThemeStarter final : public Object {
    void on_create() override {
        if (!audio().is_playing(Sound::themesong)) audio().loop(Sound::themesong);
    }
};

/// Makes what is heard follow the saved switches. Its load undoes every change that was not saved.
class SwitchApplier final : public Object {
    void on_step() override {
        readvars();
        const bool sound_is_on = state().soundcontrolz == 1;
        audio().set_master_gain(sound_is_on ? 1 : 0);
        // Silence wins over music: with the sound off the music value becomes 0 too, so the test
        // below pauses the theme.
        if (!sound_is_on) state().musiccontrolz = 0;

        if (state().musiccontrolz == 1) {
            audio().resume(Sound::themesong);
            steer_theme();
        } else {
            audio().pause(Sound::themesong);
        }
    }

    void steer_theme() const {
        constexpr double quiet = 0.5;
        constexpr double loud = 0.8;
        constexpr Room quiet_rooms[]{Room::playroom, Room::playroom2, Room::tutorialroom, Room::pacifistroom};
        const bool is_quiet = std::ranges::count(quiet_rooms, room()) > 0;
        audio().set_gain(Sound::themesong, is_quiet ? loud : quiet, 1);
        audio().set_gain(Sound::themesong, is_quiet ? quiet : loud, 1000);
    }
};

struct SavedSwitch {
    Kind kind;
    // A pointer to member lets one button class serve both switches; it applies to `state()`
    // because State derives from Saved.
    double Saved::*value;
    Sprite on;
    Sprite off;
};

constexpr SavedSwitch switches[]{
    {Kind::obj_soundcontrl, &Saved::soundcontrolz, Sprite::yessnd, Sprite::nosnd},
    {Kind::obj_musiccontl, &Saved::musiccontrolz, Sprite::yesnote, Sprite::nonote},
};

class SwitchButton final : public Button {
public:
    explicit SwitchButton(SavedSwitch which)
        : Button{{.mouse = Mouse::none, .pad = Pad::released_or_a_pressed, .pad_delay = 1}}, switch_{which} {}

private:
    // Exactly 1 means on, so a hand-edited 0.5 shows as off and the next use of the button makes
    // it 1.
    [[nodiscard]] bool is_on() const { return state().*switch_.value == 1; }

    void act() override {
        state().*switch_.value = is_on() ? 0 : 1;
        writevars();
    }

    void on_create() override { alpha = 0.8; }

    // Any finger will do, whatever the dialog lock says.
    void on_step() override {
        // The button is built with Mouse::none, so touches are picked up here, and they go through
        // the alarm rather than acting at once.
        if (any_touch_within(*this, &Switch::pressed)) arm(delay_over, 1);
    }

    // Chosen afresh after the steps, so the music picture also follows when the applier has forced
    // its value to 0.
    void on_end_step() override { sprite = is_on() ? switch_.on : switch_.off; }

    SavedSwitch switch_;
};

} // namespace

void add_sound_control(Kinds& kinds) {
    kinds.add<ThemeStarter>(Kind::soiundplay, {});
    kinds.add<SwitchApplier>(Kind::soundcheck, {});
    for (const SavedSwitch& which : switches)
        kinds.add<SwitchButton>(which.kind, button_traits(which.on), which);
}

} // namespace murk
