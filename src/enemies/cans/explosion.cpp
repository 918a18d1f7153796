#include "enemies/chicken.hpp"
#include "enemies/kinds.hpp"
#include "shell/effect.hpp"

namespace murk {
namespace {

constexpr EffectStyle fireball{.scale = 1.25, .ends_with_animation = true};

/// All that is seen and heard of an exploding can.
class Explosion final : public Effect {
public:
    Explosion() : Effect{&fireball} {}

private:
    enum Alarm { second_flash = first_free_alarm };

    void on_create() override {
        sprite = random().pick({Sprite::explode2, Sprite::explode1});
        Effect::on_create();
        startle_chicken(*this);
        play(Sound::snd_ex2);
        play(Sound::snd_ex1);
        for (const Kind kind :
             {Kind::bigafterred, Kind::obj_smokecloud_r, Kind::obj_smokecloud_l, Kind::canhitbox})
            spawn(kind);
        arm(second_flash, 5);
    }

    void on_alarm(int /*alarm*/) override { spawn(Kind::bigafteryellow); }
};

/// The reach of an explosion. Whatever touches it decides for itself what that costs.
class BlastArea final : public Object {
    enum Alarm { end_of_life };

    void on_create() override {
        scale = 0.1;
        arm(end_of_life, 16);
    }

    void on_alarm(int /*alarm*/) override { destroy(); }

    void on_step() override {
        rumble(0.5);
        if (below(scale.x, 0.75)) scale += 0.1;
    }

    void on_destroy() override { rumble(0); }
};

/// Plays an explosion by itself, which has the pictures loaded before the first can needs them.
class ExplosionPreview final : public Object {
    enum Alarm { appear, vanish };

    void on_create() override { arm(appear, 60); }

    void on_alarm(int alarm) override {
        if (alarm == vanish) return destroy();
        show(Sprite::explode2, 0, 1);
        arm(vanish, 30);
    }
};

} // namespace

void add_explosions(Kinds& kinds) {
    kinds.add<Explosion>(Kind::obj_ex1, {.depth = Depth::effect});
    kinds.add<BlastArea>(Kind::canhitbox,
                         {.sprite = Sprite::canhitbox, .families = {Kind::shots}, .visible = false});
    kinds.add<ExplosionPreview>(Kind::obj_loadexplode, {.depth = Depth::effect});
}

} // namespace murk
