/*
 * Defines the moving figures and decorations of the menus. The hero and the pursuer slide in from
 * opposite headings and do some extra work on creation, while the zombies are short effects driven
 * by a style. The styles are passed by address, so they are constants that outlive every instance.
 */
#include "shell/effect.hpp"
#include "shell/kinds.hpp"
#include "shell/menu_slides.hpp"

namespace murk {
namespace {

class Hero final : public SlideIn {
public:
    Hero() : SlideIn{hero_slide} {}

private:
    void on_create() override {
        ports().games_service.log_in();
        // The override replaces the base's handler, so it has to call it, or the base's own
        // setting up would not run.
        SlideIn::on_create();
        spawn(Kind::guy_menuoverlay, {});
    }
};

class Pursuer final : public SlideIn {
public:
    Pursuer() : SlideIn{pursuer_slide} {}

private:
    void on_create() override {
        // Puts every pursued figure that already exists back to full size and upright; one spawned
        // later is not touched.
        each(Kind::finishdude, [](Instance& pursued) {
            pursued.scale = 1;
            pursued.angle = 0;
        });
        SlideIn::on_create();
    }
};

constexpr EffectStyle clawing_style{.animation_speed = 0.2};
constexpr EffectStyle glimpse_style{.life = 20};

class ZombieGlimpse final : public Effect {
public:
    ZombieGlimpse() : Effect{&glimpse_style} {}

private:
    void on_create() override {
        // The kind is registered without a sprite, so one of the seven is picked here, before the
        // base sets up the effect.
        sprite = random().pick({Sprite::spr_zom_1, Sprite::spr_zom_2, Sprite::spr_zom_3, Sprite::spr_zom_4,
                                Sprite::spr_zom_5, Sprite::spr_zom_6, Sprite::spr_zom_7});
        Effect::on_create();
    }
};

class SlotsSticker final : public Object {
    void on_create() override {
        if (!on_windows()) destroy();
    }
};

} // namespace

void add_menu_figures(Kinds& kinds) {
    kinds.add<Hero>(Kind::object106, {.sprite = Sprite::object106, .depth = Depth::figure});
    kinds.add<Pursuer>(Kind::object104, {.sprite = Sprite::object104, .depth = Depth::figure});
    kinds.add<Effect>(Kind::obj_zombanimation, {.sprite = Sprite::sprzomanimation, .depth = Depth::zombie},
                      &clawing_style);
    kinds.add<ZombieGlimpse>(Kind::loadzombs, {.depth = Depth::zombie});
    kinds.add<SlotsSticker>(Kind::gamblePC, {.sprite = Sprite::gamblePC, .depth = Depth::label});
}

} // namespace murk
