/*
 * Defines the shot of boss 2, an object that lives for 30 frames. Its creation starts the sound
 * and a screen tremor, and three alarms take away the tremor, the drawn streak and the bullet
 * itself in that order. Touches go through hurt_of, and those for which it gives nothing are
 * ignored.
 */
#include "enemies/boss2/kinds.hpp"
#include "player/guns/hurt.hpp"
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
        // The tremor is set without a timer, so this alarm has to ring before end_of_life: a
        // destroyed bullet could no longer clear it.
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
        const Hurt* hurt = hurt_of(*this, victim, state().level);
        if (hurt == nullptr) return;
        land(*this, *hurt, victim.is(Kind::objplay_weapon) ? victim.position : position);
    }

    void on_draw(Canvas& canvas) override {
        // Gone after 10 frames, while the bullet can still touch things for the other 20.
        if (drawshot_) draw_streak(canvas, *this, 9);
    }

    void on_destroy() override { destroy_all(Kind::pistoldrawing); }

    bool drawshot_ = true;
};

} // namespace

void add_bullet(Kinds& kinds) {
    kinds.add<Bullet>(Kind::obj_bullet_boss2, {.sprite = Sprite::obj_bullet_boss2,
                                               .depth = Depth::streak,
                                               .touches = victims_of(Kind::obj_bullet_boss2),
                                               .families = {Kind::shots}});
}

} // namespace murk::boss2
