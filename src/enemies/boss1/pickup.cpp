/*
 * Runs the form that follows a crash or a blow from the boss's own mace. After a daze of 40 frames
 * the fetch alarm sends the boss toward the mace on the floor. Touching the mace, or finding that
 * there is none to fetch, leads through walk_on back to the walking form. Speed tells the two
 * phases apart: it is 0 in the daze and positive on the way.
 */
#include "enemies/boss1/form.hpp"
#include "enemies/boss1/kinds.hpp"
#include "enemies/boss1/mace.hpp"
#include "enemies/bosses/boss.hpp"
#include "enemies/chicken.hpp"
#include "player/arena/shake.hpp"

namespace murk::boss1 {
namespace {

/// Stands dazed for a while, then fetches its mace.
class Pickup final : public Form {
    enum Alarm { fetch, footstep, end_of_rumble };

    void on_create() override {
        startle_chicken(*this);
        arm(end_of_rumble, 10);
        arm(footstep, 25);
        arm(fetch, 40);
    }

    void on_alarm(int alarm) override {
        switch (static_cast<Alarm>(alarm)) {
        case fetch: head_for_mace(); break;
        case footstep:
            shake_for(*this, Shake::tremor, 7);
            play(footsteps_.next());
            arm(footstep, 20);
            break;
        case end_of_rumble: vibme_ = false; break;
        }
    }

    void on_step() override {
        rumble(vibme_ ? 0.8 : 0);
        // The lying mace fades on its own timer and may vanish before the boss arrives; without
        // this test the boss would walk on past the spot.
        const bool mace_faded_on_the_way = speed > 0 && !exists(Kind::objmace_lay);
        if (mace_faded_on_the_way) walk_on();
    }

    void on_touch(Instance& other) override {
        Form::on_touch(other);
        if (!other.is(Kind::objmace_lay)) return;
        // This holds during the daze too: a mace within reach is taken at once.
        other.destroy();
        walk_on();
    }

    // What would stun it brings it to its senses instead.
    void on_stun(int frames) override {
        // A stun of 10 frames puts the fetch 10 frames from now, which cuts short a daze with 30
        // still to go. A 0 leaves the alarm as it is.
        if (frames > 0) arm(fetch, frames);
    }

    void on_destroy() override { rumble(0); }

    void head_for_mace() {
        if (const Instance* mace = world().find(Kind::objmace_lay)) {
            show(Sprite::Boss_pickup, 0, 0.25);
            move_toward(mace->position, 5);
            angle = direction;
        } else if (flying_mace(world()) != nullptr) {
            // The mace is still in the air, so ask again next frame until it lands or is gone.
            arm(fetch, 1);
        } else {
            walk_on();
        }
    }

    void walk_on() {
        // The walking form would inherit the speed and slide along between its strides.
        speed = 0;
        resume_walking(*this);
    }

    Footsteps footsteps_;
    bool vibme_ = true;
};

} // namespace

void add_pickup(Kinds& kinds) {
    kinds.add<Pickup>(Kind::obj_Boss_pickup,
                      Form::traits(Kind::obj_Boss_pickup, Sprite::obj_Boss_pickup, {Kind::objmace_lay}));
}

} // namespace murk::boss1
