/*
 * Registers the visuals of boss 2: muzzle flares, puffs of smoke and the layered cyclone round its
 * spin. Flares and puffs are plain styles given to shared effect classes. The cyclone has a class
 * of its own, because its layers follow the boss, grow and watch for smoke. Spawning obj_cyclone
 * is enough to get all three layers.
 */
#include "enemies/boss2/kinds.hpp"
#include "player/effects/paired.hpp"

namespace murk::boss2 {
namespace {

constexpr EffectStyle large_flare{.scale = 1.5, .life = 4};
constexpr EffectStyle small_flare{.scale = 0.8, .life = 4};

struct Puff {
    Kind kind;
    Depth depth;
    EffectStyle style;
};

// Speed and growth differ between the small puffs of a step and the large clouds; the fade is the
// same for both.
constexpr EffectStyle billow(double heading, double speed, double scale, double growth) {
    return {.scale = scale,
            .angle = Heading::left - heading, // The picture rolls to the left.
            .animation_speed = 0.3,
            .heading = heading,
            .speed = speed,
            .growth = growth,
            .fade = 0.05,
            .faintest = 0.11};
}

constexpr Puff puffs[]{
    {Kind::boss2_step_l, Depth::shadow, billow(Heading::left, 3, 0.4, 0.02)},
    {Kind::boss2_step_r, Depth::shadow, billow(Heading::right, 3, 0.4, 0.02)},
    {Kind::obj_smokecloud_l, Depth::effect, billow(Heading::left, 5, 1, 0.05)},
    {Kind::obj_smokecloud_r, Depth::effect, billow(Heading::right, 5, 1, 0.05)},
};

// The layers start at different sizes and turn at different rates, so they do not move as one
// picture.
constexpr EffectStyle outer_wind{.scale = 0.3, .spin = -3};
constexpr EffectStyle dark_wind{.scale = 0.1, .alpha = 0.4, .angle = 45, .tint = colours::black, .spin = -2};
constexpr EffectStyle pale_wind{
    .scale = 0.07, .alpha = 0.4, .angle = 77, .tint = {128, 255, 255}, .spin = -4};

/// A layer of the cyclone: it grows round the spinning boss, and any smoke blows it out.
class Wind final : public Effect {
public:
    using Effect::Effect;

private:
    void on_create() override {
        Effect::on_create();
        // The two inner layers are of this class as well; without this test each would spawn two
        // more, without end.
        if (!is(Kind::obj_cyclone)) return;
        spawn(Kind::smallcyclone);
        spawn(Kind::smallcyclone2);
    }

    void on_step() override {
        Effect::on_step();
        // Once the boss is in another form, the layer stays where it last was.
        if (const Instance* boss = world().find(Kind::obj_Boss2_bash)) position = boss->position;
        // Growth is by a fixed amount, so the outer layer takes 85 steps from 0.3 to 2 and the
        // dark one 95 from 0.1.
        if (below(scale.x, 2)) scale += 0.02;
        // A pale or dark layer, with its alpha of 0.4, is gone after about 8 steps of this.
        if (fade_) alpha -= 0.05;
        if (below(alpha, 0.05)) destroy();
        // Once set, the flag stays set, so the layer goes on fading even if the smoke clears
        // first. Coming last, it takes effect from the next step.
        if (exists(Kind::obj_smokecloud_l)) fade_ = true;
    }

    bool fade_ = false;
};

} // namespace

void add_effects(Kinds& kinds) {
    kinds.add<Paired>(Kind::boss2_flare, {.sprite = Sprite::boss2_flare, .depth = Depth::effect},
                      &large_flare, Kind::shotsparek);
    kinds.add<Paired>(Kind::boss2_flare2, {.sprite = Sprite::boss2_flare2, .depth = Depth::effect},
                      &small_flare, Kind::shotsparek);
    // Taken by reference because the address of the style is handed on: that of a copy would be
    // dead after the loop.
    for (const Puff& puff : puffs)
        kinds.add<Effect>(puff.kind, {.sprite = Sprite::smoke_cloud, .depth = puff.depth}, &puff.style);

    kinds.add<Wind>(Kind::obj_cyclone, {.sprite = Sprite::obj_cyclone, .depth = Depth::aura}, &outer_wind);
    kinds.add<Wind>(Kind::smallcyclone, {.sprite = Sprite::smallcyclone, .depth = Depth::zombie}, &dark_wind);
    kinds.add<Wind>(Kind::smallcyclone2, {.sprite = Sprite::smallcyclone2, .depth = Depth::aura}, &pale_wind);
}

} // namespace murk::boss2
