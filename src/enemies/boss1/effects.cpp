#include "enemies/boss1/kinds.hpp"
#include "enemies/boss1/mace.hpp"
#include "shell/effect.hpp"

namespace murk::boss1 {
namespace {

/// Turns with what left it behind, and does not outlast it.
class AfterImage final : public Object {
public:
    using FindSource = const Instance* (*)(const World&);

    explicit AfterImage(FindSource find_source) : find_source_{find_source} {}

private:
    void on_create() override { alpha = 0.7; }

    void on_step() override {
        const Instance* source = find_source_(world());
        alpha -= 0.03;
        if (source != nullptr && above(alpha, 0))
            angle = source->angle;
        else
            destroy();
    }

    FindSource find_source_;
};

const Instance* charging_boss(const World& world) {
    return world.find(Kind::obj_Boss_run);
}

/// A streak of light at a crash, which brings a ring of its colour.
class CrashFlash final : public Effect {
public:
    CrashFlash(const EffectStyle* style, Kind ring) : Effect{style}, ring_{ring} {}

private:
    void on_create() override {
        Effect::on_create();
        spawn(ring_);
    }

    Kind ring_;
};

constexpr EffectStyle yellow_flash{.alpha = 0.5, .spin = 1, .growth = {2, 0}, .fade = 0.04, .faintest = 0.02};
constexpr EffectStyle white_flash{.alpha = 0.5, .spin = -1, .growth = {2, 0}, .fade = 0.04, .faintest = 0.02};
constexpr EffectStyle yellow_ring{.alpha = 0.7, .spin = 1, .growth = 0.12, .fade = 0.04, .faintest = 0.02};
constexpr EffectStyle white_ring{.alpha = 0.7, .spin = -1, .growth = 0.2, .fade = 0.03, .faintest = 0.02};

} // namespace

void add_effects(Kinds& kinds) {
    kinds.add<AfterImage>(Kind::obj_Boss_runfade, {Sprite::obj_Boss_runfade, Depth::zombie}, &charging_boss);
    kinds.add<AfterImage>(Kind::macefade, {Sprite::macefade, Depth::boss}, &flying_mace);

    kinds.add<CrashFlash>(Kind::obj_bosshit_yellow, {Sprite::obj_bosshit_yellow, Depth::effect},
                          &yellow_flash, Kind::obj_boss_yellow);
    kinds.add<CrashFlash>(Kind::obj_bosshit_white, {Sprite::whtspn, Depth::effect}, &white_flash,
                          Kind::obj_boss_white);
    kinds.add<Effect>(Kind::obj_boss_yellow, {Sprite::obj_boss_yellow, Depth::effect}, &yellow_ring);
    kinds.add<Effect>(Kind::obj_boss_white, {Sprite::whtspn, Depth::effect}, &white_ring);
}

} // namespace murk::boss1
