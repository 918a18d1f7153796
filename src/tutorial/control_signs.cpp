// Two arrows point into the lower corners: at the touch sticks on a phone, and on Windows at the
// pictures of the gamepad and the keyboard.

#include "tutorial/kinds.hpp"
#include "tutorial/sign.hpp"

namespace murk {
namespace {

class ScaledSign : public Sign {
public:
    explicit ScaledSign(double size) : size_{size} {}

protected:
    void on_create() override {
        Sign::on_create();
        scale = size_;
    }

private:
    double size_;
};

class CornerArrow : public Arrow {
public:
    CornerArrow(double heading, Kind label) : Arrow{{heading, heading, swing_speed}}, label_{label} {}

private:
    void on_create() override {
        Arrow::on_create();
        spawn(label_, position - Vec{0, 150});
    }

    Kind label_;
};

class AimArrow final : public CornerArrow {
public:
    AimArrow() : CornerArrow{Heading::down_right, Kind::obj_aimshoot} {}

private:
    void on_destroy() override { destroy_all({Kind::obj_movement, Kind::obj_aimshoot}); }
};

class GamepadPicture final : public ScaledSign {
public:
    GamepadPicture() : ScaledSign{0.75} {}

private:
    void on_create() override {
        ScaledSign::on_create();
        spawn(Kind::obj_keyboard, {1430, 800});
    }

    // Once they have all had their step, so that nothing about touch sticks shows even faintly.
    void on_end_step() override {
        for (const Kind kind : {Kind::obj_movement, Kind::obj_aimshoot, Kind::tut_control2})
            each(kind, [](Instance& sign) { sign.alpha = 0; });
    }

    void on_destroy() override { destroy_all(Kind::obj_keyboard); }
};

} // namespace

void add_control_signs(Kinds& kinds) {
    constexpr double label_scale = 0.9;
    kinds.add<AimArrow>(Kind::tut_control_r, {Sprite::control_arrow, Depth::banner});
    kinds.add<CornerArrow>(Kind::tut_control_l, {Sprite::control_arrow, Depth::banner}, Heading::down_left,
                           Kind::obj_movement);
    kinds.add<ScaledSign>(Kind::obj_movement, {Sprite::obj_movement, Depth::banner}, label_scale);
    kinds.add<ScaledSign>(Kind::obj_aimshoot, {Sprite::obj_aimshoot, Depth::banner}, label_scale);
    kinds.add<GamepadPicture>(Kind::obj_controller, {Sprite::obj_controller, Depth::banner});
    kinds.add<ScaledSign>(Kind::obj_keyboard, {Sprite::obj_keyboard, Depth::banner}, 0.8);
}

} // namespace murk
