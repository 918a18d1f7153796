#include "enemies/boss2/kinds.hpp"
#include "player/guns/impacts.hpp"
#include "player/guns/streak.hpp"
#include "shell/object.hpp"

namespace murk::boss2 {
namespace {

/// It only draws blood: the player takes the damage by its own test of distance.
class Bullet final : public Object {
    enum Alarm { end_of_life, end_of_streak, end_of_tremor };

    void on_create() override {
        state().shakenow = Shake::tremor;
        play(random().pick({Sound::b2_shot1, Sound::b2_shot2, Sound::b2_shot3}));
        arm(end_of_tremor, 5);
        arm(end_of_streak, 10);
        arm(end_of_life, 30);
    }

    void on_alarm(int alarm) override {
        switch (static_cast<Alarm>(alarm)) {
        case end_of_life: destroy(); break;
        case end_of_streak: drawshot_ = false; break;
        case end_of_tremor: state().shakenow = Shake::none; break;
        }
    }

    void on_touch(Instance& victim) override {
        const bool is_player = victim.is(Kind::objplay_weapon);
        throw_up(*this, Impact::bleeds | Impact::thuds, is_player ? victim.position : position);
        if (is_player) destroy();
    }

    void on_draw(Canvas& canvas) override {
        if (drawshot_) draw_streak(canvas, *this, 9);
    }

    void on_destroy() override { destroy_all(Kind::pistoldrawing); }

    bool drawshot_ = true;
};

} // namespace

void add_bullet(Kinds& kinds) {
    kinds.add<Bullet>(Kind::obj_bullet_boss2,
                      {.sprite = Sprite::obj_bullet_boss2,
                       .depth = Depth::streak,
                       .touches = {Kind::objplay_weapon, Kind::zombiewalker2, Kind::zombiemouse,
                                   Kind::zombiemouse2, Kind::zombiewalker_big}});
}

} // namespace murk::boss2
