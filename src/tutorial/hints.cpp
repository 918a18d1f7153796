// Arrows that point a new player at something to try. Whatever they point at removes them.

#include "economy/stats.hpp"
#include "tutorial/kinds.hpp"
#include "tutorial/sign.hpp"

namespace murk {
namespace {

// Takes the labels of the two touch sticks away with it, since they would otherwise stay when the
// arrow goes.
class PauseHint final : public Arrow {
    using Arrow::Arrow;

    void on_destroy() override { destroy_all({Kind::obj_movement, Kind::obj_aimshoot}); }
};

class RifleHint final : public Arrow {
    using Arrow::Arrow;

    void on_create() override {
        Arrow::on_create();
        state().firstgun = 1; // Saved by the pause screen's money counters, which come next.
    }
};

// Sets the gold to the price of one upgrade, so that the player can afford what the arrow points
// at. The amount is replaced, not added to.
class UpgradeHint final : public Arrow {
    using Arrow::Arrow;

    void on_create() override {
        Arrow::on_create();
        state().zombiecoins = Stat::price;
    }
};

// Shown until `firstpause` is 1. The base sets the arrow up first, and then it destroys itself if
// it is not wanted.
class FirstGameHint final : public Arrow {
    using Arrow::Arrow;

    void on_create() override {
        Arrow::on_create();
        if (state().firstpause == 1) destroy();
    }
};

} // namespace

void add_hints(Kinds& kinds) {
    // The Bob goes to the constructor inherited from Arrow. In this one the picture's angle and
    // the heading agree, whereas the pause arrow has opposite ones.
    constexpr Bob rightward{.angle = Heading::right, .heading = Heading::right};
    kinds.add<PauseHint>(Kind::tut_pausearrow, {Sprite::tut_pausearrow, Depth::banner},
                         Bob{.angle = Heading::up_left, .heading = Heading::down_right});
    kinds.add<RifleHint>(Kind::tut_buygun, {Sprite::tut_buygun, Depth::label},
                         Bob{.angle = Heading::left, .heading = Heading::left});
    kinds.add<UpgradeHint>(Kind::tut_pickupgrade, {Sprite::tut_pickupgrade, Depth::label}, rightward);
    kinds.add<FirstGameHint>(Kind::tut_firstgame, {Sprite::tut_firstgame, Depth::label}, rightward);
}

} // namespace murk
