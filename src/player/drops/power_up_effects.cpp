// What shows that a timed power-up is running: the auras of steroids and the trail of super speed.

#include "player/effects/pulsing.hpp"
#include "player/kinds.hpp"
#include "player/the_player.hpp"
#include "shell/look.hpp"

namespace murk {
namespace {

// The blaze begins to fade shortly before steroids end, as a warning.
constexpr EffectStyle blaze{
    .scale = 1.1, .alpha = 0.5, .animation_speed = 0, .spin = -3, .fade = 0.01, .fade_after = 250};
// Pulsing takes 0.01 off the scale for 20 steps and then gives it back, so this aura swings
// between about 0.8 and 0.6, and the blaze between about 1.1 and 0.9.
constexpr EffectStyle orbit{.scale = 0.8, .alpha = 0.6, .tint = colours::yellow, .spin = 6};
constexpr EffectStyle after_image{.alpha = 0.7, .animation_speed = 0, .fade = 0.03};

// The position is set after the base step, so the player's place wins over whatever movement the
// style gives.
class Aura final : public Pulsing {
public:
    using Pulsing::Pulsing;

private:
    void on_step() override {
        Pulsing::on_step();
        position = the_player(*this).position;
    }
};

// An unseen emitter that stays with the player and drops an after-image every three frames.
// Nothing in the class ends it, so it runs until something else destroys it.
class SpeedTrail final : public Object {
    enum Alarm { next_image };
    static constexpr int frames_between_images = 3;

    void on_create() override { arm(next_image, frames_between_images); }

    void on_alarm(int /*alarm*/) override {
        spawn(Kind::superfastplayer);
        // An alarm goes off once, so without this the trail would stop after its first image.
        arm(next_image, frames_between_images);
    }

    void on_end_step() override { position = the_player(*this).position; }
};

// Each image stays where it was dropped but takes the player's angle and picture anew at each
// step, so older images turn along with him. The kind is registered without a sprite because
// on_step supplies it.
class AfterImage final : public Effect {
public:
    AfterImage() : Effect{&after_image} {}

private:
    void on_step() override {
        Effect::on_step();
        angle = the_player(*this).angle;
        sprite = likeness();
    }

    // The first four looks borrow the picture of the skin overlay, the next five have a picture of
    // their own for speed, and the rest use the player's current sprite. The look is read at each
    // call, so a change also reaches images already on screen.
    [[nodiscard]] Sprite likeness() const {
        switch (look_of(state())) {
        case Look::officer:
        case Look::robot:
        case Look::chef:
        case Look::ninja: return the(Kind::skin_overlay).sprite;
        case Look::chicken: return Sprite::s3_speed;
        case Look::whirly: return Sprite::s4_speed;
        case Look::rocker: return Sprite::s6_speed;
        case Look::viking: return Sprite::s7_speed;
        case Look::astronaut: return Sprite::s9_speed;
        default: return the_player(*this).sprite;
        }
    }
};

} // namespace

void add_power_up_effects(Kinds& kinds) {
    kinds.add<Aura>(Kind::roidsfollow1, {.sprite = Sprite::roidsradio, .depth = Depth::aura}, &blaze);
    kinds.add<Aura>(Kind::roidsfollow2, {.sprite = Sprite::roidsfollow2, .depth = Depth::aura}, &orbit);
    kinds.add<SpeedTrail>(Kind::followforspeed, {.visible = false});
    kinds.add<AfterImage>(Kind::superfastplayer, {.depth = Depth::aura});
}

} // namespace murk
