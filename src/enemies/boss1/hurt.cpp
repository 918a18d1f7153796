#include "enemies/bands.hpp"
#include "enemies/boss1/kinds.hpp"
#include "shell/object.hpp"

namespace murk::boss1 {
namespace {

constexpr Band<double> mace_damage[]{{6, 34}, {11, 20}};

/// Reels from its own mace; nothing else can hurt it meanwhile.
class Hurt final : public Object {
    enum Alarm { recover };

    void on_create() override {
        state().boss1health -= at_level(mace_damage, state().level);
        play(random().pick({Sound::snd_hurtboss1, Sound::snd_hurtboss2}));
        animation_speed = 0.25;
        arm(recover, 15);
    }

    void on_alarm(int /*alarm*/) override { change_into(Kind::obj_Boss_pickup); }
};

} // namespace

void add_hurt(Kinds& kinds) {
    kinds.add<Hurt>(Kind::obj_Boss_hurt, {.sprite = Sprite::Boss_hurt, .depth = Depth::boss});
}

} // namespace murk::boss1
