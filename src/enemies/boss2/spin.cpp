#include "enemies/boss2/form.hpp"
#include "enemies/boss2/kinds.hpp"

namespace murk::boss2 {
namespace {

/// A figure of eight that takes about as long as the spin. It is tight because the shield and the
/// damage box wait at its start, and must stay inside the cyclone.
constexpr Vec spin_path[]{{0, 0},   {25, -24}, {52, -33}, {76, -22},  {86, 0},    {76, 22},
                          {52, 33}, {25, 24},  {0, 0},    {-25, -24}, {-52, -33}, {-76, -22},
                          {-86, 0}, {-76, 22}, {-52, 33}, {-25, 24},  {0, 0}};

constexpr double fastest_spin = 25;
constexpr double slowest_spin = 1;
constexpr int last_frame = 7;

/// Whirls up a cyclone, slows down, and slams its shield on the floor.
class Spin final : public Form {
    enum Alarm { finish, raise_area, raise_cyclone, groan };
    enum class Phase : std::uint8_t { speeding_up, slowing_down, slammed };

    void on_create() override {
        Form::on_create();
        animation_speed = 0.2;
        follow(spin_path, 2, PathEnd::go_on);
        play(Sound::spinning_boss2);
        arm(raise_cyclone, 30);
        arm(raise_area, 40);
        arm(groan, 80);
    }

    void on_alarm(int alarm) override {
        switch (static_cast<Alarm>(alarm)) {
        case finish:
            play(Sound::laughspin);
            give_way_to(Kind::obj_Boss2);
            break;
        case raise_area: spawn(Kind::obj_bossspinning_hit); break;
        case raise_cyclone: spawn(Kind::obj_cyclone); break;
        case groan: play(Sound::spingroan); break;
        }
    }

    void on_step() override {
        if (spindown_ == Phase::speeding_up) spinspeed_ += 0.2;
        if (above(spinspeed_, fastest_spin)) spindown_ = Phase::slowing_down;
        if (spindown_ == Phase::slowing_down) spinspeed_ -= 0.3;
        if (spindown_ != Phase::slammed) state().shakenow = Shake::tremor;
        angle -= spinspeed_;
    }

    void on_end_step() override {
        if (spindown_ != Phase::slowing_down || !below(spinspeed_, slowest_spin)) return;
        spindown_ = Phase::slammed;
        show(Sprite::Boss2_bashback, 0, 0.3);
        spawn(Kind::obj_smokecloud_r);
        spawn(Kind::obj_smokecloud_l);
        play(Sound::snd_hitwall);
        state().shakenow = Shake::none;
        arm(finish, 30);
    }

    void on_animation_end() override { show(sprite, last_frame, 0); }
    void on_destroy() override { audio().stop(Sound::spinning_boss2); }

    Phase spindown_ = Phase::speeding_up;
    double spinspeed_ = slowest_spin;
};

} // namespace

void add_spin(Kinds& kinds) {
    kinds.add<Spin>(Kind::obj_Boss2_bash, {.sprite = Sprite::obj_Boss2_bash, .depth = Depth::boss});
}

} // namespace murk::boss2
