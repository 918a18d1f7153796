/*
 * Adds the spark and the flashes that answer a click, each with its sound. Both build on Effect,
 * which sets their look and removes them when their life is over: 5 frames for a spark, 2 for a
 * flash.
 */
#include "shell/effect.hpp"
#include "shell/kinds.hpp"

namespace murk {
namespace {

// Effect keeps a reference to its style, so these must outlive every spark and flash.
constexpr EffectStyle spark_style{.spin = 4, .life = 5};
constexpr EffectStyle flash_style{.scale = 1000, .alpha = 0.7, .life = 2};

class Spark final : public Effect {
public:
    Spark() : Effect{&spark_style} {}

private:
    void on_create() override {
        // Sets the look and arms the end of life; without it the spark would stay.
        Effect::on_create();
        play(Sound::s_pistolshot);
        constexpr Room silent_rooms[]{Room::playroom, Room::PlayroomPC, Room::playroom2, Room::pacifistroom};
        // In these four rooms the shot is stopped as soon as it is started.
        if (std::ranges::count(silent_rooms, room()) > 0) audio().stop(Sound::s_pistolshot);
    }
};

class Flash final : public Effect {
public:
    explicit Flash(Sound shot, std::optional<Sound> silenced = {})
        : Effect{&flash_style}, shot_{shot}, silenced_{silenced} {}

private:
    void on_create() override {
        Effect::on_create();
        if (silenced_) audio().stop(*silenced_);
        play(shot_);
    }

    Sound shot_;
    std::optional<Sound> silenced_;
};

} // namespace

void add_click_feedback(Kinds& kinds) {
    const Traits flash{.sprite = Sprite::screen_flash, .depth = Depth::flash};
    // This flash also stops the rain; the one below gives no sound to silence.
    kinds.add<Flash>(Kind::flashmenys, flash, Sound::menuegunshotsnd, Sound::snd_rain);
    kinds.add<Flash>(Kind::flashleader, flash, Sound::s_pistolshot);
    kinds.add<Spark>(Kind::obj_menuspark, {.sprite = Sprite::obj_menuspark, .depth = Depth::flash});
}

} // namespace murk
