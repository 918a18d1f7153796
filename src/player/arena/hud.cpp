/*
 * Shows score, wave, gun and rounds during play, and a second score for the pause panel. The
 * displays read the shared state each time they draw or step, so nobody has to notify them of a
 * change. `ScoreCounter` also writes to it: it advances `drawnscore`, which both score displays
 * print, and its alarms drive the drops and end the power-ups.
 */
#include "player/ammunition.hpp"
#include "player/drops/drop_spawners.hpp"
#include "player/kinds.hpp"
#include "player/power_ups.hpp"
#include "player/the_player.hpp"
#include "shell/outlined_text.hpp"

namespace murk {
namespace {

void draw_readout(Canvas& canvas, Vec at, Align align, const std::string& text) {
    canvas.pen = {Font::font0, align};
    draw_text_outline_color(canvas, at, 3, text);
}

/// Counts the score up. It is also the run's clock, for the random drops and the timed power-ups.
class ScoreCounter final : public Object {
    enum Alarm { drop_tick };

    void on_create() override {
        audio().set_gain(Sound::themesong, 0.4, 0);
        // The alarms that end the power-ups belong to this object, so a flag left over from an
        // earlier counter would have nothing to end it.
        state().roids = false;
        state().superspeed = false;
        state().drawnscore = 0;
        arm(drop_tick, 200);
    }

    // An alarm that is neither power-up timer counts as a drop tick. Where `scatter_drops` returns
    // nothing, the tick is not armed again and the drops cease.
    void on_alarm(int alarm) override {
        if (alarm == steroids_timer)
            end_steroids(*this);
        else if (alarm == super_speed_timer)
            end_super_speed(*this);
        else if (const auto wait = scatter_drops(*this))
            arm(drop_tick, *wait);
    }

    void on_step() override {
        const double pace = room() == Room::pacifistroom ? 110 : 10;
        // The last step is cut short: at a pace of 10, a `levelscore` of 95 shows 90 and then 95.
        // Should `levelscore` fall, the display falls with it at once.
        state().drawnscore = std::min(state().drawnscore + pace, state().levelscore);
        if (state().roids) state().health = full_health;
    }

    void on_draw(Canvas& canvas) override {
        draw_readout(canvas, position, Align::left, "Score");
        draw_readout(canvas, position + Vec{133, 0}, Align::left, to_text(state().drawnscore));
    }
};

class PauseScore final : public Object {
    void on_draw(Canvas& canvas) override {
        canvas.pen = {Font::font0};
        canvas.text(position, "Score:");
        canvas.text(position + Vec{132, 0}, to_text(state().drawnscore));
    }
};

class WaveNumber final : public Object {
    void on_draw(Canvas& canvas) override {
        // A `level` of 5 shows as 4, while 0 and 1 both show as 0.
        draw_readout(canvas, position, Align::centre, to_text(std::max(state().level - 1, 0)));
    }
};

class GunIcon final : public Object {
    enum Alarm { add_count };

    void on_create() override {
        arm(add_count, 2);
        if (exists(Kind::pauseoverlay)) scale = 2;
        show_gun();
    }

    // The count takes its place from the icon's position at this moment and does not follow it
    // afterwards. The delay lets `DisplayMover` shift the icon first.
    void on_alarm(int /*alarm*/) override { spawn(Kind::whatgunhasammo, position - Vec{80, 25}); }
    void on_step() override { show_gun(); }

    void show_gun() {
        // With no gun in hand the last icon stays.
        if (state().gun != Gun::none) sprite = row_of(state().gun).icon;
    }
};

class AmmunitionCount final : public Object {
    void on_draw(Canvas& canvas) override {
        // A null pointer means either no gun or a gun without a counter. Only the latter gets the
        // endless sign.
        if (const int* rounds = ammunition_of(state(), state().gun))
            draw_readout(canvas, position, Align::right, to_text(*rounds));
        else if (state().gun != Gun::none)
            canvas.sprite({Sprite::endless_ammo, position + Vec{0, 15}});
    }
};

/// Draws the displays that exist together, toward the middle of the screen.
class DisplayMover final : public Object {
    void on_create() override {
        move_all(Kind::totalscoreshow, {507, 851});
        move_all(Kind::drawlevls, {852, 852});
        move_all(Kind::whatgunis, {1145, 875});
    }

    void move_all(Kind display, Vec place) const {
        each(display, [place](Instance& instance) { instance.position = place; });
    }
};

} // namespace

void add_hud(Kinds& kinds) {
    kinds.add<ScoreCounter>(Kind::totalscoreshow, {.depth = Depth::hud});
    kinds.add<DisplayMover>(Kind::movedisplays, {});
    // These also stand on the pause panel.
    kinds.add<PauseScore>(Kind::totalscoreshow2, {.depth = Depth::label});
    kinds.add<WaveNumber>(Kind::drawlevls, {.depth = Depth::label});
    kinds.add<GunIcon>(Kind::whatgunis, {.sprite = Sprite::whatgunis, .depth = Depth::label});
    kinds.add<AmmunitionCount>(Kind::whatgunhasammo, {.depth = Depth::label});
}

} // namespace murk
