/*
 * Keeps the boss in place after its throw, turned toward the player at each step, until a random
 * wait of 100 to 200 frames ends in the charge. A returning mace that touches it first makes it
 * obj_Boss_hurt instead.
 */
#include "enemies/boss1/form.hpp"
#include "enemies/boss1/kinds.hpp"
#include "player/the_player.hpp"

namespace murk::boss1 {
namespace {

/// Empty-handed, it takes aim for its charge.
class Stand final : public Form {
    enum Alarm { charge };

    void on_create() override {
        play(Sound::snd_bossbreathe);
        arm(charge, random().real(100, 200));
    }

    void on_alarm(int /*alarm*/) override { change_into(Kind::obj_Boss_run); }
    void on_step() override { angle = direction_of(the_player(*this).position - position); }
    // Stops the breathing however the form ends, be it charge, blow or death.
    void on_destroy() override { audio().stop(Sound::snd_bossbreathe); }
};

} // namespace

void add_stand(Kinds& kinds) {
    kinds.add<Stand>(Kind::obj_Boss_stand, Form::traits(Kind::obj_Boss_stand, Sprite::obj_Boss_stand));
}

} // namespace murk::boss1
