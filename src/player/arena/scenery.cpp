#include "player/body.hpp"
#include "player/kinds.hpp"

namespace murk {
namespace {

/// An unseen tile that stops the player, cans, bullets, boss 1 and his mace. It is not solid, for a zombie
/// that the crowd has pushed out must be able to come back.
class Wall final : public Body {
    void on_create() override { mass = 690; }
    void on_touch(Instance& projectile) override { projectile.destroy(); }
};

/// What of an arena lies over the figures. The frames of its picture are the strips along the top and the
/// sides, all drawn at once: one picture of the whole room would be mostly empty, yet blended throughout.
class Overlay final : public Object {
public:
    explicit Overlay(Sprite front) : front_{front} {}

private:
    void on_create() override {
        state().shakenow = Shake::none;
        position = {};
    }

    void on_draw(Canvas& canvas) override {
        for (int strip = 0; strip < sprite_info().frames; ++strip)
            canvas.sprite({sprite, position, strip});
        canvas.sprite({front_, position});
    }

    Sprite front_;
};

constexpr struct {
    Kind kind;
    Sprite strips;
    Sprite front;
} overlays[]{
    {Kind::wallzz, Sprite::sprite19, Sprite::yard_front},
    {Kind::wallz2, Sprite::overlaylevel2, Sprite::works_front},
    {Kind::wallzz_PAC, Sprite::mob_pac_top, Sprite::graveyard_front},
    {Kind::wallzpc, Sprite::wallzpc, Sprite::range_front},
};

/// The moving picture of a hazard. The harm is done by the zones that the room lays over it.
class Pit final : public Object {
    void on_create() override {
        // So that two in one room do not move as one.
        show(sprite, count(kind()) * 5 % sprite_info().frames, 1.0 / 3);
    }
};

class Bats final : public Object {
    void on_create() override { move(Heading::right, 3); }
};

} // namespace

void add_scenery(Kinds& kinds) {
    for (const Kind wall : {Kind::object18, Kind::wall_topbottom})
        kinds.add<Wall>(wall,
                        {.sprite = Sprite::wall_tile, .touches = {Kind::stopped_by_walls}, .visible = false});
    for (const auto& [kind, strips, front] : overlays)
        kinds.add<Overlay>(kind, {.sprite = strips, .depth = Depth::walls}, front);
    // Over the remains, which they thus seem to swallow.
    kinds.add<Pit>(Kind::acid_sump, {.sprite = Sprite::acid_sump, .depth = Depth::halo});
    kinds.add<Pit>(Kind::fire_pit, {.sprite = Sprite::fire_pit, .depth = Depth::halo});
    kinds.add<Bats>(Kind::object3, {.sprite = Sprite::object3, .depth = Depth::light});
}

} // namespace murk
