#include "shell/kinds.hpp"
#include "shell/object.hpp"

namespace murk {
namespace {

class LoadingScreen final : public Object {
    enum Alarm { loaded };

    void on_create() override {
        readvars();
        writevars();
        arm(loaded, 45);
    }

    void on_alarm(int /*loaded*/) override {
        writevars();
        go_to(Room::roomquobrix_new);
    }

    void on_draw(Canvas& canvas) override {
        draw_self(canvas);
        canvas.pen = {.font = Font::font0, .colour = colours::black};
        canvas.text(world().room_size() / 2, "LOADING...");
    }
};

/// Leaves the room after a while: for the next one, unless it is told which.
class RoomTimer : public Object {
public:
    explicit RoomTimer(int frames, std::optional<Room> target = {}) : frames_{frames}, target_{target} {}

protected:
    enum Alarm { leave };

    void on_create() override { arm(leave, frames_); }

    void on_alarm(int /*leave*/) override {
        if (target_)
            go_to(*target_);
        else
            world().go_to_next_room();
    }

private:
    int frames_;
    std::optional<Room> target_;
};

/// Reaches the title even if the logo never ends.
class LastResort final : public RoomTimer {
public:
    LastResort() : RoomTimer{60'000, Room::mainroom} {}

private:
    void on_create() override {
        world().reseed();
        RoomTimer::on_create();
    }

    void on_alarm(int alarm) override {
        world().destroy_everything();
        ports().window.flush_textures();
        RoomTimer::on_alarm(alarm);
    }
};

/// Runs through the logo unseen, which gives the window time to fill the screen.
class HiddenLogo final : public Object {
    enum Alarm { start };

    void on_create() override {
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

class TextureFlusher final : public Object {
    void on_room_end() override { ports().window.flush_textures(); }
};

} // namespace

void add_start_up(Kinds& kinds) {
    kinds.add<LoadingScreen>(Kind::oLoad, {.sprite = Sprite::oLoad});
    kinds.add<RoomTimer>(Kind::first_object_in_first_room, {}, 30);
    kinds.add<RoomTimer>(Kind::first_object_in_first_room_new, {}, 46);
    kinds.add<RoomTimer>(Kind::loadthelogo, {}, 30);
    kinds.add<RoomTimer>(Kind::objquobrix, {}, 60, Room::mainroom);
    kinds.add<LastResort>(Kind::quobrixnext, {});
    kinds.add<HiddenLogo>(Kind::quobrixlogoanimation, {.sprite = Sprite::quobrix22});
    kinds.add<Logo>(Kind::quobrixanimationnext, {.sprite = Sprite::quobrix22});
    kinds.add<FadeToBlack>(Kind::fadetoblack_obj, {.sprite = Sprite::fadetoblack, .depth = Depth::flash});
    kinds.add<TextureFlusher>(Kind::flushshit, {});
}

} // namespace murk
