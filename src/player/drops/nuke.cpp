/*
 * Sets off the nuke and registers the kinds it puts on screen. set_off_nuke destroys the cans,
 * spawns the clouds and the flash, starts steroids and takes the health of its victims to 0. The
 * state flag nuke ties the two halves together: set_off_nuke raises it, and NukeFlash lowers it
 * when it is destroyed. The clouds are plain effects that differ by their rows in one table.
 */
#include "player/drops/nuke.hpp"

#include "player/body.hpp"
#include "player/effects/scattered.hpp"
#include "player/kinds.hpp"
#include "player/power_ups.hpp"

namespace murk {
namespace {

// A charging boss is known by the after-images that it leaves.
constexpr Kind signs_of_first_boss[]{Kind::obj_Boss,       Kind::obj_Boss_pickup, Kind::obj_Boss_throw,
                                     Kind::obj_Boss_stand, Kind::obj_Boss_hurt,   Kind::obj_Boss_runfade};

// One row serves twice: add_nuke_effects reads the kind, looks and style to register it, and
// set_off_nuke reads the kind and the place to spawn it.
struct Cloud {
    Kind kind;
    Sprite sprite;
    Depth depth;
    Vec place;
    EffectStyle style;
};

// With a speed of 0 the heading has no effect, so the first cloud stays put while the other two
// part in opposite directions.
constexpr EffectStyle drifting(double heading, double speed) {
    return {.scale = 1.5, .heading = heading, .speed = speed, .fade = 0.005, .faintest = 0};
}

// They lie under the player, who would otherwise be lost in them for seconds.
constexpr Cloud clouds[]{
    {Kind::obj_nuke1, Sprite::obj_nuke1, Depth::aura, {880, 425}, drifting(Heading::up, 0)},
    {Kind::obj_nuke2, Sprite::obj_nuke2, Depth::boss, {880, 325}, drifting(Heading::up_left, 3)},
    {Kind::obj_nuke3, Sprite::obj_nuke3, Depth::boss, {880, 525}, drifting(Heading::down_right, 3)},
};

constexpr EffectStyle warning{.scale = 0.8, .alpha = 0.7, .frame = 1, .animation_speed = 0, .spin = -3};
constexpr EffectStyle flash{.scale = {15, 10}, .fade = 0.03, .life = 30};

/// The nuke is in force for as long as its flash lasts.
class NukeFlash final : public Effect {
public:
    NukeFlash() : Effect{&flash} {}

private:
    // Numbering starts after the alarms of Effect, so that the two sets cannot clash in on_alarm.
    enum Alarm { end_of_rumble = first_free_alarm };

    void on_create() override {
        Effect::on_create();
        play(Sound::Nukesndme);
        rumble(rumble_);
        arm(end_of_rumble, 20);
    }

    void on_alarm(int alarm) override {
        Effect::on_alarm(alarm);
        if (alarm == end_of_rumble) rumble_ = 0;
    }

    // Sends the level again at each step. This is also what stops the motor, since the alarm only
    // sets rumble_ to 0, and it raises the level again if the player's begin step has just sent 0.
    void on_step() override {
        Effect::on_step();
        rumble(rumble_);
    }

    void on_destroy() override { state().nuke = false; }

    double rumble_ = 1;
};

} // namespace

void set_off_nuke(Object& from) {
    from.destroy_all(Kind::obj_cancan);
    for (const Cloud& cloud : clouds)
        from.spawn(cloud.kind, cloud.place);
    from.spawn(Kind::obj_nukegreen, {870, 240});
    from.state().nuke = true;
    start_steroids(from);

    // Each kind in this family must be a Body, because its instances are handed over as one.
    // Nothing is destroyed here: the zombies are left to act on their lack of health.
    from.each<Body>(Kind::nuked_zombies, [](Body& zombie) { zombie.healthzom = 0; });
    // One sign is enough. With none of them present, boss1health keeps its value.
    if (std::ranges::any_of(signs_of_first_boss, [&](Kind kind) { return from.exists(kind); }))
        from.state().boss1health = 0;
}

void add_nuke_effects(Kinds& kinds) {
    for (const Cloud& cloud : clouds)
        kinds.add<Effect>(cloud.kind, {.sprite = cloud.sprite, .depth = cloud.depth}, &cloud.style);
    kinds.add<NukeFlash>(Kind::obj_nukegreen, {.sprite = Sprite::obj_nukegreen, .depth = Depth::veil});
    // With no scatter given, Scattered falls back on any_angle, so the spinner starts at a random
    // angle.
    kinds.add<Scattered>(Kind::nukenuky_spin, {.sprite = Sprite::roidsradio, .depth = Depth::halo}, &warning);
}

} // namespace murk
