/*
 * Plays the opening logo as a chain of three kinds, each handing over to the next. The first runs
 * through the animation at alpha 0 and then turns into the second, which shows it. The second
 * spawns the third over itself, and that one covers the screen and leaves the room.
 */
#include "shell/kinds.hpp"
#include "shell/object.hpp"

namespace murk {
namespace {

/// Runs through the logo unseen, which gives the window time to fill the screen.
class HiddenLogo final : public Object {
    enum Alarm { start };

    void on_create() override {
        // The picture stands still until the alarm goes off 40 frames later, so the change of kind
        // cannot come before that.
        animation_speed = 0;
        alpha = 0;
        arm(start, 40);
    }

    void on_room_start() override { ports().window.enter_full_screen(); }
    void on_alarm(int /*start*/) override { animation_speed = 1; }
    void on_animation_end() override { change_into(Kind::quobrixanimationnext); }
};

class Logo final : public Object {
    enum Alarm { fade_out, groan };

    void on_create() override {
        animation_speed = 0.35;
        alpha = 1;
    }

    void on_animation_end() override {
        constexpr int hand_spread = 20;
        show(Sprite::quobrix22, hand_spread, 0);
        // Both alarms count from the end of the animation, so the groan comes 20 frames before the
        // fade.
        arm(groan, 40);
        arm(fade_out, 60);
    }

    void on_alarm(int alarm) override {
        if (alarm == groan) play(Sound::snd_zombie1);
        if (alarm == fade_out) spawn(Kind::fadetoblack_obj, {300, 300});
    }
};

class FadeToBlack final : public Object {
    enum Alarm { hold, leave };

    void on_create() override {
        alpha = 0;
        scale = 100;
        arm(hold, 120);
    }

    // At 0.03 a frame it is opaque after 34 steps, well before the 120 frames of the hold are
    // over.
    void on_step() override { alpha = std::min(alpha + 0.03, 1.0); }

    void on_alarm(int alarm) override {
        if (alarm == hold) {
            constexpr int last_frame = 40;
            show(Sprite::fadetoblack, last_frame, 0);
            arm(leave, 2);
        }
        if (alarm == leave) world().go_to_next_room();
    }
};

} // namespace

void add_logo(Kinds& kinds) {
    kinds.add<HiddenLogo>(Kind::quobrixlogoanimation, {.sprite = Sprite::quobrix22});
    kinds.add<Logo>(Kind::quobrixanimationnext, {.sprite = Sprite::quobrix22});
    kinds.add<FadeToBlack>(Kind::fadetoblack_obj, {.sprite = Sprite::fadetoblack, .depth = Depth::flash});
}

} // namespace murk
