/*
 * Draws the crosshair as two layers that follow the pointer and turn at their own speeds. The ring
 * is the one to spawn: it creates the white core itself, and it alone deals with the system
 * pointer, penning it in at the end of the step and hiding it at each draw.
 */
#include "player/kinds.hpp"
#include "shell/cursor.hpp"
#include "shell/object.hpp"

namespace murk {
namespace {

/// Turns under the mouse. A gamepad aims by direction, not at a point, so then it is unseen.
class CrosshairLayer : public Object {
public:
    explicit CrosshairLayer(double spin) : spin_{spin} {}

protected:
    void on_create() override {
        scale = cursor_scale;
        animation_speed = cursor_core_animation_speed;
    }

private:
    // The alpha is set anew at each step, so the crosshair comes back as soon as the gamepad is
    // unplugged. The position is followed even while unseen, so it does not reappear in an old
    // place.
    void on_step() override {
        angle += spin_;
        alpha = input().pad_connected() ? 0 : cursor_alpha;
        position = world().pointer();
    }

    double spin_;
};

class CrosshairRing final : public CrosshairLayer {
public:
    CrosshairRing() : CrosshairLayer{cursor_ring_spin} {}

private:
    void on_create() override {
        CrosshairLayer::on_create();
        spawn(Kind::obj_crosshairwhite);
    }

    void on_end_step() override { pen_in_system_pointer(*this); }

    // This replaces the default drawing, so the ring has to draw itself.
    void on_draw(Canvas& canvas) override {
        canvas.hide_system_pointer();
        draw_self(canvas);
    }
};

} // namespace

void add_crosshair(Kinds& kinds) {
    kinds.add<CrosshairRing>(Kind::obj_crosshair, {.sprite = Sprite::crosshair_menu, .depth = Depth::cursor});
    kinds.add<CrosshairLayer>(Kind::obj_crosshairwhite,
                              {.sprite = Sprite::crosswhite_menu, .depth = Depth::cursor}, cursor_core_spin);
}

} // namespace murk
