/*
 * Runs the two forms in which the boss stands and shoots. The base class fires on one animation
 * frame and turns a degree a frame, and its cease_fire alarm changes to the form given at
 * construction after 200 frames. The derived classes only steer, through the shared flags
 * turnstop_ and turnme_.
 */
#include "enemies/boss2/form.hpp"
#include "enemies/boss2/kinds.hpp"

namespace murk::boss2 {
namespace {

constexpr int firing_frame = 5;
constexpr double bullet_speed = 50;
constexpr Vec muzzle_offset{170, -100};
// Shorter than the muzzle offset, whose length is about 197, so the casing appears on the same
// line but nearer the body.
constexpr double casing_distance = 141.42;

/// A form that stands and fires, once in each cycle of its animation, while it turns.
class Sweep : public Form {
public:
    explicit Sweep(Kind next) : next_{next} {}

protected:
    enum Alarm { reverse, cease_fire };

    void on_create() override {
        Form::on_create();
        // CornerSweep compares the angle with a fixed bound, so it must not start with whole turns
        // added up.
        angle = normalised(angle);
        play(Sound::laughshooting);
        arm(cease_fire, 200);
    }

    void on_alarm(int alarm) override {
        if (alarm == cease_fire) turn_into(next_);
    }

    bool turnstop_ = true; ///< It is done with swinging round, and sweeps.
    bool turnme_ = false;  ///< Clockwise.

private:
    // Firing doesn't wait for turnstop_, so shots also go off while CornerSweep is still swinging
    // round.
    void on_end_step() override {
        if (turnstop_) angle += turnme_ ? -1 : 1;
        if (same(frame, firing_frame)) fire();
    }

    void fire() {
        const Vec to_muzzle = turned(muzzle_offset, angle);
        const Vec muzzle = position + to_muzzle;
        spawn(Kind::obj_bullet_boss2, muzzle).move(angle, bullet_speed);
        spawn(Kind::bulletcase, position + along(direction_of(to_muzzle), casing_distance));
        spawn(Kind::boss2_flare2, muzzle).angle = angle - 30;
        spawn(Kind::boss2_flare2, muzzle).angle = angle + 30;
        spawn(Kind::boss2_flare, muzzle).angle = angle;
    }

    Kind next_;
};

/// One way round, wherever the chase has ended.
class Burst final : public Sweep {
public:
    Burst() : Sweep{Kind::obj_Boss2} {}

private:
    // No reverse alarm is armed here, so the direction drawn holds until cease_fire.
    void on_create() override {
        Sweep::on_create();
        turnme_ = random().one_in(2);
    }
};

/// Swings round to the corner, then rakes it to and fro.
class CornerSweep final : public Sweep {
public:
    CornerSweep() : Sweep{Kind::Boss2_tomiddle} { turnstop_ = false; }

private:
    static constexpr double near_edge_of_corner = 210;
    static constexpr int frames_per_stroke = 55;

    void on_alarm(int alarm) override {
        Sweep::on_alarm(alarm);
        if (alarm != reverse) return;
        turnme_ = !turnme_;
        arm(reverse, frames_per_stroke);
    }

    // From 180 the angle goes 186, 192 and on to 210, which isn't above the bound, then stops at
    // 216. Only then does the first stroke of 55 frames begin.
    void on_step() override {
        if (turnstop_) return;
        angle += 6;
        turnstop_ = above(angle, near_edge_of_corner);
        if (turnstop_) arm(reverse, frames_per_stroke);
    }
};

} // namespace

void add_sweeps(Kinds& kinds) {
    kinds.add<Burst>(Kind::Boss2_shooting2, {.sprite = Sprite::Boss2_shooting, .depth = Depth::boss});
    kinds.add<CornerSweep>(Kind::Boss2_shooting, {.sprite = Sprite::Boss2_shooting, .depth = Depth::boss});
}

} // namespace murk::boss2
