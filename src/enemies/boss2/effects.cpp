#include "enemies/boss2/kinds.hpp"
#include "shell/effect.hpp"

namespace murk::boss2 {
namespace {

class Flare final : public Effect {
public:
    using Effect::Effect;

private:
    void on_create() override {
        Effect::on_create();
        spawn(Kind::shotsparek);
    }
};

constexpr EffectStyle large_flare{.scale = 1.5, .life = 4};
constexpr EffectStyle small_flare{.scale = 0.8, .life = 4};

struct Puff {
    Kind kind;
    Depth depth;
    EffectStyle style;
};

constexpr EffectStyle billow(double heading, double speed, double scale, double growth) {
    return {.scale = scale,
            .angle = Heading::left - heading, // The picture rolls to the left.
            .animation_speed = 0.3,
            .heading = heading,
            .speed = speed,
            .growth = growth,
            .fade = 0.05,
            .faintest = 0.1};
}

constexpr Puff puffs[]{
    {Kind::boss2_step_l, Depth::shadow, billow(Heading::left, 3, 0.4, 0.02)},
    {Kind::boss2_step_r, Depth::shadow, billow(Heading::right, 3, 0.4, 0.02)},
    {Kind::obj_smokecloud_l, Depth::effect, billow(Heading::left, 5, 1, 0.05)},
    {Kind::obj_smokecloud_r, Depth::effect, billow(Heading::right, 5, 1, 0.05)},
};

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
        if (!is(Kind::obj_cyclone)) return;
        spawn(Kind::smallcyclone);
        spawn(Kind::smallcyclone2);
    }

    void on_step() override {
        Effect::on_step();
        if (const Instance* boss = world().find(Kind::obj_Boss2_bash)) position = boss->position;
        if (below(scale.x, 2)) scale += 0.02;
        if (dying_down_) alpha -= 0.05;
        if (below(alpha, 0.05)) destroy();
        if (exists(Kind::obj_smokecloud_l)) dying_down_ = true;
    }

    bool dying_down_ = false;
};

} // namespace

void add_effects(Kinds& kinds) {
    kinds.add<Flare>(Kind::boss2_flare, {Sprite::boss2_flare, Depth::effect}, &large_flare);
    kinds.add<Flare>(Kind::boss2_flare2, {Sprite::boss2_flare2, Depth::effect}, &small_flare);
    for (const Puff& puff : puffs)
        kinds.add<Effect>(puff.kind, {Sprite::smoke_cloud, puff.depth}, &puff.style);

    kinds.add<Wind>(Kind::obj_cyclone, {Sprite::obj_cyclone, Depth::aura}, &outer_wind);
    kinds.add<Wind>(Kind::smallcyclone, {Sprite::smallcyclone, Depth::zombie}, &dark_wind);
    kinds.add<Wind>(Kind::smallcyclone2, {Sprite::smallcyclone2, Depth::aura}, &pale_wind);
}

} // namespace murk::boss2
