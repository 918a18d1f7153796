/*
 * Shows and sounds the start of a wave. A generator calls announce_wave, which spawns one banner
 * and, at each of two places, three siren effects laid over each other. From then on each object
 * runs on its own alarms: the banner crosses the screen, calls the wave and destroys itself, while
 * the sirens fade out.
 */
#include "enemies/waves/announcement.hpp"

#include "enemies/kinds.hpp"
#include "player/effects/paired.hpp"
#include "shell/mode.hpp"

namespace murk {
namespace {

constexpr Vec banner_start{-350, 600};
constexpr Vec siren_places[]{{567, 32}, {1140, 32}};

// Holds what the three layers share, the moment and rate of fading, so that they go out together.
// The callers vary size, strength and spin.
constexpr EffectStyle siren_light(Scale scale, double alpha, double frame, double speed, double spin) {
    return {.scale = scale,
            .alpha = alpha,
            .frame = frame,
            .animation_speed = speed,
            .spin = spin,
            .fade = 0.03,
            .fade_after = 120};
}

constexpr EffectStyle long_beams = siren_light(4, 0.5, 0, 0.5, 5);
// Turns against long_beams, at -5 to its 5; the negative width mirrors the picture.
constexpr EffectStyle short_beams = siren_light({-2, 2}, 0.5, 5, 0.6, -5);
constexpr EffectStyle glow = siren_light({-10, 10}, 0.2, 5, 0.6, 0);

class WailingSiren final : public Paired {
public:
    using Paired::Paired;

private:
    void on_create() override {
        Paired::on_create();
        world().loop_in_room(Sound::zombsiren);
        audio().set_gain(Sound::zombsiren, 0.2, 1);
    }

    void on_alarm(int alarm) override {
        Paired::on_alarm(alarm);
        // The sound is faded along with the light. At zero gain the loop still runs, which is why
        // on_destroy stops it.
        if (alarm == start_fading) audio().set_gain(Sound::zombsiren, 0, 500);
    }

    void on_destroy() override { audio().stop(Sound::zombsiren); }
};

constexpr Sound opening_calls[]{Sound::a6, Sound::a9, Sound::a10};
constexpr Sound calls[]{Sound::a1, Sound::a2, Sound::a3, Sound::a4,  Sound::a5, Sound::a6,
                        Sound::a7, Sound::a8, Sound::a9, Sound::a10, Sound::a11};
constexpr int first_boss_wave = 5;

class WaveBanner final : public Object {
    enum Alarm { end_of_life, speak };

    void on_create() override {
        position.y += 100;
        // Keeps the level from the moment of creation, so the number stays the same while the
        // banner is up. A negative level shows as 0.
        level_ = std::max(state().level, 0);
        arm(end_of_life, 200);
        arm(speak, 80);
    }

    void on_alarm(int alarm) override {
        if (alarm == end_of_life) destroy();
        if (alarm == speak) call_wave();
    }

    // In its 200 frames the banner covers 2000, from -350 to about 1650. It speaks after 80 of
    // them, near 450.
    void on_step() override { position.x += 10; }

    void on_draw(Canvas& canvas) override {
        const auto mode = mode_of(room());
        // In a room without a mode nothing is drawn, though the banner still moves and speaks.
        if (!mode) return;
        draw_self(canvas);
        canvas.pen = {.font = Font::font3};
        if (mode == Mode::pacifism) return canvas.text(position, "Pacifism");
        canvas.text(position, "Wave");
        canvas.text(position + Vec{325, 0}, to_text(level_));
    }

    // Levels 0 and 1 draw from the three opening calls, later ones from all eleven. Exactly level
    // 5 silences any call still sounding, so that the boss sound is heard alone.
    void call_wave() {
        if (level_ != first_boss_wave)
            return play(level_ > 1 ? random().pick(calls) : random().pick(opening_calls));
        for (const Sound call : calls)
            audio().stop(call);
        play(Sound::snd_bosswave);
    }

    int level_ = 0;
};

} // namespace

void announce_wave(Object& generator) {
    generator.spawn(Kind::showlevelwave, banner_start);
    for (const Vec place : siren_places)
        for (const Kind siren : {Kind::siren1, Kind::siren2, Kind::siren3})
            generator.spawn(siren, place);
}

// The first two layers name siren3 as their partner, and announce_wave spawns all three at the
// same place.
void add_announcements(Kinds& kinds) {
    kinds.add<Paired>(Kind::siren1, {.sprite = Sprite::sired, .depth = Depth::light}, &long_beams,
                      Kind::siren3);
    kinds.add<WailingSiren>(Kind::siren2, {.sprite = Sprite::sired, .depth = Depth::light}, &short_beams,
                            Kind::siren3);
    kinds.add<Effect>(Kind::siren3, {.sprite = Sprite::sprite32, .depth = Depth::light}, &glow);
    kinds.add<WaveBanner>(Kind::showlevelwave, {.sprite = Sprite::showlevelwave, .depth = Depth::banner});
}

} // namespace murk
