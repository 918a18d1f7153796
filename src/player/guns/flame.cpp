/*
 * Makes the flamethrower's puffs, which drift as tumbling effects and also hurt what they touch.
 * Each step sets the puff's reach from the shooter, touches then deal the damage, and the look is
 * settled at the end of the step. The overrides call Tumbling's own handlers first, so its part of
 * the behaviour is kept.
 */
#include "player/effects/tumbling.hpp"
#include "player/guns/hurt.hpp"
#include "player/guns/point_blank.hpp"
#include "player/kinds.hpp"

namespace murk {
namespace {

constexpr EffectStyle puff{.scale = 1.5, .animation_speed = 0.5, .life = 40};

/// It passes through walls and zombies, who take its damage in every frame.
class FlamePuff final : public Tumbling, public PointBlank {
public:
    FlamePuff() : Tumbling{&puff} {}

private:
    // Numbered from the first free alarm, so that it does not collide with those of the base.
    enum Alarm { end_of_rumble = first_free_alarm };

    void on_create() override {
        Tumbling::on_create();
        // About one puff in three rumbles, and its alarm ends that.
        if (!random().one_in(3)) return;
        rumble(0.15);
        arm(end_of_rumble, 1);
    }

    void on_alarm(int alarm) override {
        Tumbling::on_alarm(alarm);
        if (alarm == end_of_rumble) rumble(0);
    }

    void on_step() override {
        Tumbling::on_step();
        // A puff is round, and burns what its circle reaches ahead of it.
        reach_from_shooter(*this, shape().half.x);
    }

    void on_end_step() override { look_as_before(*this); }

    void on_touch(Instance& victim) override {
        const Hurt* hurt = hurt_of(*this, victim, state().level);
        if (hurt == nullptr) return;
        // Armed again at each such hit, with 10 against the style's life of 40.
        if (hurt->throws & Impact::smoulders) arm(end_of_life, 10);
        land(*this, *hurt, position);
    }

    void on_animation_end() override {
        rumble(0);
        destroy();
    }
};

} // namespace

void add_flame(Kinds& kinds) {
    kinds.add<FlamePuff>(Kind::flameobj, {.sprite = Sprite::flamessspr,
                                          .depth = Depth::effect,
                                          .touches = victims_of(Kind::flameobj),
                                          .families = {Kind::shots}});
}

} // namespace murk
