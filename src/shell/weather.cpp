/*
 * Makes a thunderstorm out of short-lived objects. The storm scatters raindrops around the view in
 * each step and spawns lightning at random intervals; a drop falls, destroys itself and may leave
 * a splash. Lightning reaches the rest of the game through the shared shake value.
 */
#include "shell/effect.hpp"
#include "shell/kinds.hpp"

namespace murk {
namespace {

class Storm final : public Object {
    enum Alarm { strike };

    void on_create() override { arm(strike, random().whole(500)); }

    void on_alarm(int /*strike*/) override {
        // Each strike arms the next one, so the lightning goes on for as long as the storm exists.
        arm(strike, random().whole(700));
        spawn(Kind::lightning_obj, position + Vec{500, 500});
    }

    void on_step() override {
        if (!audio().is_playing(Sound::snd_rain)) audio().loop(Sound::snd_rain);

        constexpr int drops_per_frame = 10;
        constexpr double margin = 200;
        const Rect view = world().view();
        // The margin widens the view on each side: one that spans 0 to 1000 gets drops from -200
        // to 1200.
        for (int drop = 0; drop < drops_per_frame; ++drop)
            spawn(Kind::obj_rain, {random().real(view.left - margin, view.right + margin),
                                   random().real(view.top - margin, view.bottom + margin)});
    }

    // The loop does not belong to the storm object, so it has to be stopped explicitly; `on_step`
    // would start it again if the storm lived on.
    void on_health_exhausted() override { audio().stop(Sound::snd_rain); }
};

/// Falls away from the eye, onto its own position.
class Raindrop final : public Object {
    static constexpr int fall_per_frame = 2;

    void on_create() override { splashes_ = random().one_in(2); }

    void on_step() override {
        // From 60 at 2 a step, the height reaches 0 in the 30th step, and the drop ends there.
        height_ -= fall_per_frame;
        if (height_ > 0) return;
        destroy();
        if (splashes_) spawn(Kind::obj_splash);
    }

    void on_draw(Canvas& canvas) override {
        canvas.pen.colour = colours::grey;
        canvas.pen.alpha = 0.8;
        // The far end lies one step's fall higher, which is where the drop was a step ago if the
        // view has not moved.
        canvas.line(seen_at(height_), seen_at(height_ + fall_per_frame), 4);
        canvas.pen.alpha = 1;
    }

    // `outward` is the distance from the view's centre in half views, so it is 1 at the right
    // edge. There a height of 10 shifts the drop by 100 and a height of 60 by 3600, while at 0 it
    // is on its own position. The square makes it slow down as it lands. The view must not have a
    // zero width or height.
    [[nodiscard]] Vec seen_at(int height) const {
        const Rect view = world().view();
        const Vec outward = (position - view.centre()) * Scale{2 / view.size().x, 2 / view.size().y};
        return position + outward * static_cast<double>(height * height);
    }

    int height_ = 60;
    bool splashes_ = false;
};

// Effects get these by address, so they are constants at namespace scope, which outlive every
// effect.
constexpr EffectStyle splash_style{
    .tint = colours::grey, .animation_speed = 0.3, .ends_with_animation = true};
constexpr EffectStyle lightning_style{.scale = 50, .alpha = 0.7, .ends_with_animation = true};

class Splash final : public Effect {
public:
    Splash() : Effect{&splash_style} {}

private:
    void on_create() override {
        Effect::on_create();
        angle = random().real(360);
    }
};

class Lightning final : public Effect {
public:
    Lightning() : Effect{&lightning_style} {}

private:
    void on_create() override {
        Effect::on_create();
        state().shakenow = Shake::heavy;
        play(random().pick({Sound::snd_light1, Sound::snd_light2}));
    }

    // The shake is shared state and would outlast the flash if it were not cleared here.
    void on_destroy() override { state().shakenow = Shake::none; }
};

} // namespace

void add_weather(Kinds& kinds) {
    kinds.add<Storm>(Kind::obj_rain_generator, {});
    kinds.add<Raindrop>(Kind::obj_rain, {.depth = Depth::weather});
    kinds.add<Splash>(Kind::obj_splash, {.sprite = Sprite::obj_splash, .depth = Depth::stain});
    kinds.add<Lightning>(Kind::lightning_obj, {.sprite = Sprite::lightning_obj, .depth = Depth::light});
}

} // namespace murk
