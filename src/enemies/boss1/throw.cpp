#include "enemies/boss1/form.hpp"
#include "enemies/boss1/kinds.hpp"
#include "enemies/boss1/mace.hpp"

namespace murk::boss1 {
namespace {

/// It does not turn while it winds up, so the player has that long to step aside.
class Throw final : public Form {
    enum Alarm { let_go };

    void on_create() override {
        play(random().pick({Sound::snd_throw1, Sound::snd_throw2}));
        animation_speed = 0.6;
        arm(let_go, 22);
    }

    void on_alarm(int /*alarm*/) override { throw_mace(*this); }
    void on_animation_end() override { change_into(Kind::obj_Boss_stand); }
};

} // namespace

void add_throw(Kinds& kinds) {
    kinds.add<Throw>(Kind::obj_Boss_throw, Form::traits(Kind::obj_Boss_throw, Sprite::Boss_throw));
}

} // namespace murk::boss1
