/*
 * Keeps the player's health and shows its loss. HealthKeeper fills health when created, restores a
 * little at each step and picks the overlay that matches what is left. Bleeding is a brief unseen
 * object that makes the sound, stains and droplets of one wound, and take_contact_damage spawns
 * it.
 */
#include "player/effects/hit_sounds.hpp"
#include "player/kinds.hpp"
#include "player/the_player.hpp"

namespace murk {
namespace {

/// Heals the player, and closes in on the screen as health falls.
class HealthKeeper final : public Object {
    void on_create() override {
        scale = 2;
        position = {};
        state().health = full_health;
    }

    void on_step() override {
        constexpr double rises[]{0.3, 0.3};
        double& health = state().health;
        // Each rise checks again whether health is full. With 0.5 missing, both apply and end 0.1
        // above full; with 0.2 missing, only the first does.
        for (const double rise : rises)
            if (below(health, full_health)) health += rise;

        // The number of bands that health has fallen below chooses the picture. At 40 it is below
        // 76 and 51, so two are passed and frame 1 shows; from 76 up the overlay gives way to
        // g_w_n.
        constexpr double bands[]{76, 51, 26, 1};
        const auto passed = std::ranges::count_if(bands, [&](double band) { return below(health, band); });
        if (passed == 0)
            show(Sprite::g_w_n, 0, 0);
        else
            show(Sprite::diingss, static_cast<double>(passed - 1), 0);
    }
};

class Bleeding final : public Object {
    enum Alarm { end_of_life };

    void on_create() override {
        // Wounds can come frame after frame, so a new sound waits until the last has finished.
        if (!is_any_playing(audio(), flesh_hits)) spawn(Kind::bullethit_sound);
        spawn(Kind::object34);
        spawn(Kind::object34);

        // Each side is multiplied by a draw from 0 to 10, so the three zeros put droplets right on
        // the wound, while the others spread up to 10 pixels along each axis.
        constexpr Vec sides[]{{0, 0}, {0, 0}, {0, 0}, {0, -1}, {-1, 1}, {-1, -1}, {1, 1}};
        constexpr int scatter = 10;
        for (const Vec side : sides)
            spawn(Kind::blooddrip,
                  position + Vec{side.x * random().whole(scatter), side.y * random().whole(scatter)});
        arm(end_of_life, 5);
    }

    void on_alarm(int /*alarm*/) override { destroy(); }
};

} // namespace

void add_health(Kinds& kinds) {
    kinds.add<HealthKeeper>(Kind::isdyinghealth, {.sprite = Sprite::g_w_n, .depth = Depth::veil});
    kinds.add<Bleeding>(Kind::playerbleeding, {.visible = false});
}

} // namespace murk
