#include "enemies/boss2/kinds.hpp"
#include "enemies/bosses/boss.hpp"

namespace murk::boss2 {
namespace {

constexpr Rect health_bar{785, 25, 1024, 46};

/// Brings the boss in, and shows its health until it dies.
class Fight final : public Object {
    enum Alarm { settle_health };

    void on_create() override {
        state().boss2health = 150;
        spawn(Kind::obj_Boss2);
        arm(settle_health, 5);
    }

    void on_alarm(int /*alarm*/) override { state().boss2health = full_boss_health; }
    void on_draw(Canvas& canvas) override { canvas.health_bar(health_bar, state().boss2health); }
};

/// The frame of the health bar, lit while the boss lives.
class Indicator final : public Object {
    void on_create() override {
        state().boss2health = 0;
        alpha = 0.5;
    }

    void on_end_step() override {
        const bool fade = is_spent(state().boss2health);
        if (!fade)
            alpha = 1;
        else if (above(alpha, 0.4))
            alpha -= 0.03;
    }
};

} // namespace

void add_fight(Kinds& kinds) {
    kinds.add<Fight>(Kind::boss2_drop_init, {.depth = Depth::hud});
    kinds.add<Indicator>(Kind::obj_boss2_health, {.sprite = Sprite::obj_boss2_health, .depth = Depth::hud});
}

} // namespace murk::boss2
