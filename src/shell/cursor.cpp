/*
 * Runs the menu cursor, made of a ring that takes the input and a core that follows it. The ring
 * spawns the core and takes it along when destroyed. Without a gamepad it sits on the mouse
 * pointer; with one, the sticks move it at the end of each step. Presses of mouse or pad leave
 * sparks where it stands.
 */
#include "shell/cursor.hpp"

#include "shell/button.hpp"
#include "shell/kinds.hpp"

namespace murk {
namespace {

/// Both layers of the cursor: they turn, and exist on Windows only.
class CursorLayer : public Object {
protected:
    void on_create() override {
        scale = cursor_scale;
        alpha = cursor_alpha;
        if (!on_windows()) destroy();
    }
};

/// Follows the mouse or, while there is a gamepad, its sticks.
class Cursor final : public CursorLayer {
    void on_create() override {
        CursorLayer::on_create();
        spawn(Kind::crosswhite_menu);
    }

    void on_destroy() override { destroy_all(Kind::crosswhite_menu); }

    void on_input() override {
        if (mouse_clicks(*this, Mouse::press)) spawn(Kind::obj_menuspark);
    }

    void on_step() override {
        angle += cursor_ring_spin;
        if (input().pad(PadButton::right_shoulder).pressed || input().pad(PadButton::a).pressed)
            spawn(Kind::obj_menuspark);
        if (!input().pad_connected()) position = world().pointer();
        // The right trigger gives one spark here; the right shoulder and A already gave one above
        // and so give two.
        if (pad_clicks(input(), Pad::pressed)) {
            play(Sound::mini_menu);
            spawn(Kind::obj_menuspark);
        }
    }

    void on_end_step() override {
        pen_in_system_pointer(*this);
        if (input().pad_connected()) steer();
    }

    void on_draw(Canvas& canvas) override {
        canvas.hide_system_pointer();
        draw_self(canvas);
    }

    void steer() {
        constexpr double top_speed = 16;
        const Vec right = input().stick(Stick::right);
        // The left stick counts only while the right one is exactly at rest.
        const Vec deflection = right == Vec{} ? input().stick(Stick::left) : right;
        const Rect view = world().view();
        // The offset is taken back from the clamped position, so pushing against an edge does not
        // build up. In a view 1280 wide it stops at 640, and the first pull the other way moves
        // the cursor at once.
        position = view.nearest_to(view.centre() + offset_ + deflection * top_speed);
        offset_ = position - view.centre();
    }

    Vec offset_; ///< From the view's centre, so that it moves with the view.
};

class CursorCore final : public CursorLayer {
    void on_step() override {
        angle += cursor_core_spin;
        animation_speed = cursor_core_animation_speed;
        // Needs the ring to exist, which is why the ring destroys the core along with itself.
        position = the(Kind::crosshair_menu).position;
    }
};

} // namespace

void pen_in_system_pointer(const Object& cursor) {
    Window& window = cursor.ports().window;
    if (!cursor.on_windows() || !cursor.input().pad_connected() || !window.is_full_screen()) return;

    constexpr double margin = 300;
    const Vec half = window.size() / 2;
    // In a window of 1920 by 1080 the mouse may stay from 300 to 1620 across and 300 to 780 down.
    // A side shorter than 600 leaves only its middle, as the maximum rules out a negative extent.
    const Rect pen = Rect::around(half, {std::max(half.x - margin, 0.0), std::max(half.y - margin, 0.0)});
    // The pointer is placed only when it lies outside, so a mouse within the pen is left alone.
    if (const Vec inside = pen.nearest_to(window.pointer()); inside != window.pointer())
        window.place_pointer(inside);
}

void add_cursor(Kinds& kinds) {
    kinds.add<Cursor>(Kind::crosshair_menu, {.sprite = Sprite::crosshair_menu, .depth = Depth::cursor});
    kinds.add<CursorCore>(Kind::crosswhite_menu, {.sprite = Sprite::crosswhite_menu, .depth = Depth::cursor});
}

} // namespace murk
