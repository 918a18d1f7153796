// Flashes, sparks, casings and the sounds of hits.

#include "player/effects/debris.hpp"
#include "player/effects/hit_sounds.hpp"
#include "player/effects/paired.hpp"
#include "player/kinds.hpp"
#include "player/the_player.hpp"

namespace murk {
namespace {

constexpr EffectStyle flash{.frame = before_first_frame, .life = 4};
constexpr EffectStyle blast{.frame = before_first_frame, .life = 5};
constexpr EffectStyle muzzle_spark{.frame = before_first_frame, .life = 3};
constexpr EffectStyle impact_spark{.frame = before_first_frame, .spin = -3, .fade = 0.2, .faintest = 0};
// For objects that only make a sound: they have nothing to show, and their life clears them away.
constexpr EffectStyle emitter{.life = 30};
// The casing keeps the angle it is spawned with, so whoever ejects it decides how it first lies in
// the air.
constexpr DebrisStyle casing{
    .effect = {.scale = 1.1, .fade = 0.01, .fade_after = 500}, .top_speed = 8, .starts_at_any_angle = false};

/// It hurts what it touches, as the blast does: see the victims.
class MuzzleFlash final : public Paired {
public:
    MuzzleFlash() : Paired{&flash, Kind::shotsparek} {}

private:
    // The second flash of a shot finds the blast of the first still there and makes no other. The
    // blast has a life of 5 against the flash's 4, and takes the player's angle so that it points
    // along the shot.
    void on_create() override {
        // The shotgun makes two flashes, but one blast.
        if (state().gun == Gun::shotgun && !exists(Kind::shotgun_hit))
            spawn(Kind::shotgun_hit).angle = the_player(*this).angle;
        Paired::on_create();
    }
};

class RayFlash final : public Paired {
public:
    RayFlash() : Paired{&flash, Kind::shotsparek} {}

private:
    // The base must run first, because it spawns the spark that is then coloured. The loop goes by
    // kind, so it reaches every such spark present at that moment.
    void on_create() override {
        Paired::on_create();
        each(Kind::shotsparek, [](Instance& spark) {
            spark.tint = colours::green;
            spark.scale = 2;
        });
    }
};

class Casing final : public Debris {
public:
    Casing() : Debris{&casing} {}

private:
    // Debris first lays the casing down, stopping its spin and moving it to the depth of remains;
    // the picture it chose is then replaced by the cold one. In the opposite order Debris would
    // jump to the last frame of sprite33.
    void on_animation_end() override {
        constexpr int cold = 22;
        Debris::on_animation_end();
        show(Sprite::sprite33, cold, 0);
    }
};

constexpr Sound glancing_hits[]{Sound::snd_bi1, Sound::snd_bi2, Sound::snd_bi3, Sound::snd_bi4};

// Plays one sound, picked at random when it is created. The choices are only viewed, not owned, so
// they must be a lasting array, and there must be at least one to pick from.
class HitSound final : public Effect {
public:
    explicit HitSound(std::span<const Sound> choices, std::optional<double> gain = {})
        : Effect{&emitter}, choices_{choices}, gain_{gain} {}

private:
    void on_create() override {
        Effect::on_create();
        const Sound sound = random().pick(choices_);
        play(sound);
        // The gain applies to the chosen sound alone. Without one, as for the glancing hits, the
        // sound's gain is left as it is.
        if (gain_) audio().set_gain(sound, *gain_, 1);
    }

    std::span<const Sound> choices_;
    std::optional<double> gain_;
};

} // namespace

// The pistol flare and the shotgun blast join the family of shots, so code that looks for that
// family finds them; the ray flare does not. The casing needs no depth here, because Debris sets
// it.
void add_shot_effects(Kinds& kinds) {
    kinds.add<MuzzleFlash>(Kind::pist_flare,
                           {.sprite = Sprite::pist_flare, .depth = Depth::streak, .families = {Kind::shots}});
    kinds.add<RayFlash>(Kind::ray_flare, {.sprite = Sprite::ray_flare, .depth = Depth::streak});
    kinds.add<Effect>(Kind::shotgun_hit,
                      {.sprite = Sprite::shotgun_hit, .depth = Depth::streak, .families = {Kind::shots}},
                      &blast);
    kinds.add<Effect>(Kind::shotsparek, {.sprite = Sprite::shotsparek, .depth = Depth::streak},
                      &muzzle_spark);
    kinds.add<Effect>(Kind::obj_spark, {.sprite = Sprite::obj_spark, .depth = Depth::effect}, &impact_spark);
    kinds.add<Casing>(Kind::bulletcase, {.sprite = Sprite::bulletcase});
    kinds.add<HitSound>(Kind::bullethit_sound, {.visible = false}, std::span{flesh_hits}, 0.6);
    kinds.add<HitSound>(Kind::bulletglass_sound, {.visible = false}, std::span{glancing_hits});
}

} // namespace murk
