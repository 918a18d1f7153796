// Flashes, sparks, casings and the sounds of hits.

#include "player/kinds.hpp"
#include "player/the_player.hpp"
#include "player/tumble.hpp"
#include "shell/effect.hpp"

namespace murk {
namespace {

constexpr EffectStyle flash{.frame = before_first_frame, .life = 4};
constexpr EffectStyle blast{.frame = before_first_frame, .life = 5};
constexpr EffectStyle muzzle_spark{.frame = before_first_frame, .life = 3};
constexpr EffectStyle impact_spark{.frame = before_first_frame, .spin = -3, .fade = 0.2, .faintest = 0};
constexpr EffectStyle casing{.scale = 1.1, .fade = 0.01, .fade_after = 500};
constexpr EffectStyle emitter{.life = 30};

/// It hurts what it touches, as the blast does: see the victims.
class MuzzleFlash final : public Effect {
public:
    MuzzleFlash() : Effect{&flash} {}

private:
    // A second flash skips the blast only while the first one's still exists. The blast takes the
    // player's angle, not the flash's own.
    void on_create() override {
        Effect::on_create();
        // The shotgun makes two flashes, but one blast.
        if (state().gun == Gun::shotgun && !exists(Kind::shotgun_hit))
            spawn(Kind::shotgun_hit).angle = the_player(*this).angle;
        // Outside the condition above, so each flash gets a spark, even one that finds a blast
        // already there.
        spawn(Kind::shotsparek);
    }
};

class RayFlash final : public Effect {
public:
    RayFlash() : Effect{&flash} {}

private:
    void on_create() override {
        Effect::on_create();
        spawn(Kind::shotsparek);
        // Visits every spark in the room, so those of another flash that still exist turn green as
        // well. The spawn has to come first for the new spark to be among them.
        each(Kind::shotsparek, [](Instance& spark) {
            spark.tint = colours::green;
            spark.scale = 2;
        });
    }
};

/// In the air for as long as its animation lasts.
class Casing final : public Effect {
public:
    Casing() : Effect{&casing} {}

private:
    void on_create() override {
        Effect::on_create();
        direction = random().whole(360);
        speed = random().whole(8);
        friction = 0.2;
        // Picked once, so a casing keeps turning one way at one rate: at -5 it turns 50 degrees
        // back in 10 steps.
        tumble_ = random_tumble(random());
    }

    void on_step() override {
        Effect::on_step();
        angle += tumble_;
    }

    // The casing is not destroyed here. Its tumble must go to zero because `on_step` goes on
    // adding it; the casing then keeps the angle it has reached, and moves from the depth of
    // debris to that of remains.
    void on_animation_end() override {
        constexpr int cold = 22;
        show(Sprite::sprite33, cold, 0);
        tumble_ = 0;
        depth = Depth::remains;
    }

    double tumble_ = 0;
};

constexpr Sound flesh_hits[]{Sound::shothit_1, Sound::shothit_2, Sound::shothit_3};
constexpr Sound glancing_hits[]{Sound::snd_bi1, Sound::snd_bi2, Sound::snd_bi3, Sound::snd_bi4};

class HitSound final : public Effect {
public:
    explicit HitSound(std::span<const Sound> choices, std::optional<double> gain = {})
        : Effect{&emitter}, choices_{choices}, gain_{gain} {}

private:
    void on_create() override {
        Effect::on_create();
        const Sound sound = random().pick(choices_);
        play(sound);
        // The gain must go to the sound that was just played, hence the one pick kept in a
        // variable: a second pick could name another. Without a gain, the sound's own setting is
        // left alone.
        if (gain_) audio().set_gain(sound, *gain_, 1);
    }

    // A view, not a copy: the arrays it is given must outlive the effect, as those at namespace
    // scope do.
    std::span<const Sound> choices_;
    std::optional<double> gain_;
};

} // namespace

void add_shot_effects(Kinds& kinds) {
    kinds.add<MuzzleFlash>(Kind::pist_flare, {Sprite::pist_flare, Depth::streak});
    kinds.add<RayFlash>(Kind::ray_flare, {Sprite::ray_flare, Depth::streak});
    kinds.add<Effect>(Kind::shotgun_hit, {Sprite::shotgun_hit, Depth::streak}, &blast);
    kinds.add<Effect>(Kind::shotsparek, {Sprite::shotsparek, Depth::streak}, &muzzle_spark);
    kinds.add<Effect>(Kind::obj_spark, {Sprite::obj_spark, Depth::effect}, &impact_spark);
    kinds.add<Casing>(Kind::bulletcase, {Sprite::bulletcase, Depth::debris});
    kinds.add<HitSound>(Kind::bullethit_sound, {.visible = false}, std::span{flesh_hits}, 0.6);
    kinds.add<HitSound>(Kind::bulletglass_sound, {.visible = false}, std::span{glancing_hits});
}

} // namespace murk
