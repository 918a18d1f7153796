/*
 * Registers the short-lived visuals of boss 1: the after-images of its charge and of the flying
 * mace, and the flashes and rings of a crash. An after-image asks the world for its source at each
 * step, through a function chosen at registration, so one class serves both trails. Each flash is
 * registered together with the kind of ring that belongs to it.
 */
#include "enemies/boss1/kinds.hpp"
#include "enemies/boss1/mace.hpp"
#include "player/effects/paired.hpp"

namespace murk::boss1 {
namespace {

// Styles are handed to the effects by address, so they have to be constants that outlive them.
constexpr EffectStyle after_image{.alpha = 0.7, .fade = 0.03};

/// Turns with what left it behind, and does not outlast it.
class AfterImage final : public Effect {
public:
    using FindSource = const Instance* (*)(const World&);

    explicit AfterImage(FindSource find_source) : Effect{&after_image}, find_source_{find_source} {}

private:
    void on_step() override {
        Effect::on_step();
        // Looked up afresh each step and not stored, because the source can be destroyed or change
        // kind in between.
        if (const Instance* source = find_source_(world()))
            angle = source->angle;
        else
            destroy();
    }

    FindSource find_source_;
};

// Null as soon as the boss leaves its run form, so the trail of a charge goes at the crash.
const Instance* charging_boss(const World& world) {
    return world.find(Kind::obj_Boss_run);
}

// A crash makes two streaks of light, each of which brings a ring of its colour.
constexpr EffectStyle yellow_flash{.alpha = 0.5, .spin = 1, .growth = {2, 0}, .fade = 0.04, .faintest = 0.02};
constexpr EffectStyle white_flash{.alpha = 0.5, .spin = -1, .growth = {2, 0}, .fade = 0.04, .faintest = 0.02};
constexpr EffectStyle yellow_ring{.alpha = 0.7, .spin = 1, .growth = 0.12, .fade = 0.04, .faintest = 0.03};
constexpr EffectStyle white_ring{.alpha = 0.7, .spin = -1, .growth = 0.2, .fade = 0.03, .faintest = 0.02};

} // namespace

void add_effects(Kinds& kinds) {
    kinds.add<AfterImage>(Kind::obj_Boss_runfade,
                          {.sprite = Sprite::obj_Boss_runfade, .depth = Depth::zombie}, &charging_boss);
    // The source here may be any of the three flying kinds; once the mace lies on the floor there
    // is none.
    kinds.add<AfterImage>(Kind::macefade, {.sprite = Sprite::macefade, .depth = Depth::boss}, &flying_mace);

    kinds.add<Paired>(Kind::obj_bosshit_yellow,
                      {.sprite = Sprite::obj_bosshit_yellow, .depth = Depth::effect}, &yellow_flash,
                      Kind::obj_boss_yellow);
    kinds.add<Paired>(Kind::obj_bosshit_white, {.sprite = Sprite::whtspn, .depth = Depth::effect},
                      &white_flash, Kind::obj_boss_white);
    kinds.add<Effect>(Kind::obj_boss_yellow, {.sprite = Sprite::obj_boss_yellow, .depth = Depth::effect},
                      &yellow_ring);
    kinds.add<Effect>(Kind::obj_boss_white, {.sprite = Sprite::whtspn, .depth = Depth::effect}, &white_ring);
}

} // namespace murk::boss1
