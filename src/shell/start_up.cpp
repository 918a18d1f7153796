/*
 * Carries the game from the loading screen to the title through rooms that leave by themselves.
 * Each object arms an alarm on creation, and the alarm changes the room: to a named target if
 * there is one, otherwise to the next in the room order. The last resort is the same timer with a
 * very long wait, and it clears the world before it leaves.
 */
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
        // The base arms the alarm, so without this call the room would never be left by this
        // timer.
        RoomTimer::on_create();
    }

    void on_alarm(int alarm) override {
        // The objects and textures go first; the room change is asked for last, by the base.
        world().destroy_everything();
        ports().window.flush_textures();
        RoomTimer::on_alarm(alarm);
    }
};

class TextureFlusher final : public Object {
    // Works by being placed: whichever room holds this object drops its textures on the way out.
    void on_room_end() override { ports().window.flush_textures(); }
};

} // namespace

void add_start_up(Kinds& kinds) {
    kinds.add<LoadingScreen>(Kind::oLoad, {.sprite = Sprite::oLoad});
    kinds.add<RoomTimer>(Kind::first_object_in_first_room, {}, 30);
    kinds.add<RoomTimer>(Kind::first_object_in_first_room_new, {}, 46);
    kinds.add<RoomTimer>(Kind::loadthelogo, {}, 30);
    // The extra arguments reach the constructor of RoomTimer: 60 frames, then a fixed target
    // instead of the next room.
    kinds.add<RoomTimer>(Kind::objquobrix, {}, 60, Room::mainroom);
    kinds.add<LastResort>(Kind::quobrixnext, {});
    kinds.add<TextureFlusher>(Kind::flushshit, {});
}

} // namespace murk
