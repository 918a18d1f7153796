/*
 * Runs the shooting targets: a target turns until its health falls below 1, then plays its sound
 * and destroys itself, which spawns the shattering and perhaps flames. Hits leave growing rings
 * behind. The classes find each other through the kinds that add_targets registers.
 */
#include "player/guns/victim.hpp"
#include "shell/effect.hpp"
#include "tutorial/kinds.hpp"

namespace murk {
namespace {

constexpr double spin = 1;
// Kept at namespace scope since its address is handed over with the kind, and stays valid for the
// whole run.
constexpr EffectStyle shattering{.frame = before_first_frame, .ends_with_animation = true};

class Target final : public Victim {
    void on_create() override { healthzom = 15; }

    void on_input() override {
        if (input().key(Key::digit_8).pressed) go_to(Room::menuroom);
    }

    void on_step() override {
        angle += spin;
        if (!below(healthzom, 1)) return;
        play(Sound::snd_targbreak);
        destroy();
    }

    void on_hit(const Hurt& /*hurt*/) override {
        destroy_all(Kind::pistoldrawing);
        spawn(Kind::targethit).angle = angle;
    }

    void on_destroy() override {
        spawn(Kind::target_kill);
        // The gun in the state at this moment decides, as no hit is passed in here.
        if (state().gun != Gun::flamethrower) return;
        for (const Vec reach : {Vec{30, 30}, Vec{-10, -10}, Vec{-5, -20}})
            spawn(Kind::firescreate, position + Vec{random().real(reach.x), random().real(reach.y)});
    }
};

/// Each ring drives all of them on, so that rapid fire cannot bury a target under rings.
class HitRing final : public Object {
    void on_begin_step() override {
        // With several rings alive this runs once for each of them in a step, so all age that much
        // faster. A lone ring goes from scale 1 to 1.56 in its 7th step; two of the same age go in
        // their 4th.
        each(Kind::targethit, [](Instance& ring) {
            ring.angle += spin;
            ring.alpha -= 0.07;
            ring.scale += 0.08;
            if (above(ring.scale.x, 1.5)) ring.destroy();
        });
    }
};

} // namespace

void add_targets(Kinds& kinds) {
    kinds.add<Target>(Kind::obj_target, {.sprite = Sprite::obj_target,
                                         .depth = Depth::can,
                                         .touches = shots_felt_by(Kind::obj_target, {}),
                                         .families = {Kind::victims}});
    kinds.add<HitRing>(Kind::targethit, {Sprite::targethit, Depth::effect});
    kinds.add<Effect>(Kind::target_kill, {Sprite::target_kill, Depth::effect}, &shattering);
}

} // namespace murk
