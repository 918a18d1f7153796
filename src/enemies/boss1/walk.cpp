/*
 * Moves the boss on foot, in strides set off by an alarm that arms itself again. A newly arrived
 * boss strides toward obj_gohamham until it touches it, and from then on toward the player; one
 * that comes back from another form is sent straight after the player by hunt. Further alarms time
 * the footsteps, the groans and the throw, which ends this form. Hits stop the strides for a while
 * but not the other alarms.
 */
#include "enemies/boss1/form.hpp"
#include "enemies/boss1/kinds.hpp"
#include "enemies/bosses/boss.hpp"
#include "enemies/zombies/zombie.hpp"
#include "player/arena/shake.hpp"
#include "player/the_player.hpp"

namespace murk::boss1 {
namespace {

constexpr double spd = 6;
// 14 a stride, against 6 and a random extra when it hunts.
constexpr double arriving_stride = spd + 8;

/// Carries the mace: first into the arena, then after the player.
class Walk final : public Form {
public:
    void hunt() {
        go_ = true;
        // This throw comes within 240 frames, so the form is gone before the grace of 250 could
        // time another.
        time_the_throw();
    }

private:
    enum Alarm { stride, end_of_stun, end_of_grace, throw_mace, end_of_rumble, footstep, groan_again };

    void on_create() override {
        state().thereisboss = true;
        state().boss1ishere = true;
        mass = picture_area();
        animation_speed = 0.15;
        arm(stride, frames_to_first_step);
        arm(groan_again, frames_to_first_groan);
        // On arrival the first throw comes 350 to 490 frames after creation: the grace of 250,
        // then the 100 to 240 of time_the_throw.
        arm(end_of_grace, 250);
        arm(footstep, 1);
    }

    void on_alarm(int alarm) override {
        switch (static_cast<Alarm>(alarm)) {
        case stride: take_step(); break;
        case end_of_stun: canmove_ = true; break;
        case end_of_grace: time_the_throw(); break;
        case throw_mace: change_into(Kind::obj_Boss_throw); break;
        case end_of_rumble: rumble(0); break;
        case footstep: stamp(); break;
        case groan_again:
            groan(*this);
            arm(groan_again, frames_to_next_groan(random()));
            break;
        }
    }

    void on_step() override { turn_toward_player(*this); }

    void on_touch(Instance& other) override {
        if (other.is(Kind::obj_gohamham))
            go_ = true;
        else if (!other.is(Kind::zombies))
            Form::on_touch(other);
        else if (const auto yield = World::as<Zombie>(other).breed().under_bosses.walk)
            push_apart(other, *yield);
    }

    void on_stun(int frames) override {
        // With 0 frames it may move again at once, and the alarm of an earlier stun then changes
        // nothing when it rings.
        canmove_ = frames == 0;
        if (frames > 0) arm(end_of_stun, frames);
    }

    // The next form would not switch off a footstep's rumble.
    void on_destroy() override { rumble(0); }

    void take_step() {
        if (canmove_ && go_) step_toward(the_player(*this).position, spd + random().whole(5));
        if (canmove_ && !go_) step_toward(the(Kind::obj_gohamham).position, arriving_stride);
        // Set even while stunned, or the boss would never take another step.
        arm(stride, frames_to_next_step(random()));
    }

    void stamp() {
        shake_for(*this, Shake::tremor, 7);
        rumble(0.2);
        play(footsteps_.next());
        arm(end_of_rumble, 3);
        arm(footstep, 35);
    }

    void time_the_throw() { arm(throw_mace, random().real(100, 240)); }

    Footsteps footsteps_;
    bool go_ = false;
    bool canmove_ = true;
};

} // namespace

// The new form's on_create has already set its alarms when hunt is called; without hunt, go_ would
// stay false and the boss would head for obj_gohamham again.
void resume_walking(Instance& form) {
    World::as<Walk>(form.change_into(Kind::obj_Boss)).hunt();
}

void add_walk(Kinds& kinds) {
    kinds.add<Walk>(Kind::obj_Boss,
                    Form::traits(Kind::obj_Boss, Sprite::obj_Boss, {Kind::obj_gohamham, Kind::zombies}));
}

} // namespace murk::boss1
