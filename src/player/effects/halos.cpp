// The spinners under a drop, and the rings that flash where something is taken or blows up.

#include "player/effects/pulsing.hpp"
#include "player/kinds.hpp"

namespace murk {
namespace {

// A row of either table. With dispelled_by left empty, the halo is registered with nothing to
// touch.
struct Halo {
    Kind kind;
    Sprite sprite;
    EffectStyle style;
    std::optional<Kind> dispelled_by{};
};

// The frame chooses among the pictures of one sprite, and an animation speed of 0 holds it there:
// green, yellow and red are frames 0, 1 and 2 of grnspn. The cast is needed because braces refuse
// to turn an int variable into a double.
constexpr EffectStyle spinner(int frame, double spin) {
    return {
        .scale = 0.8, .alpha = 0.7, .frame = static_cast<double>(frame), .animation_speed = 0, .spin = spin};
}

// A bone's spinners do not follow it when the magnet pulls it away.
constexpr Halo spinners[]{
    {Kind::greenspin, Sprite::grnspn, spinner(0, -3)},
    {Kind::yellowspin, Sprite::grnspn, spinner(1, -3)},
    {Kind::redspin, Sprite::grnspn, spinner(2, -3), Kind::obj_bonecollection},
    {Kind::whitespin, Sprite::whtspn, spinner(0, 3)},
    {Kind::blackspin, Sprite::blackspin, spinner(0, 3), Kind::obj_bonecollection},
};

constexpr EffectStyle ring(Colour tint = colours::white, double alpha = 1, double fade = 0.04,
                           double spin = 0) {
    constexpr double however_faint = -2;
    return {.alpha = alpha,
            .tint = tint,
            .spin = spin,
            .growth = 0.8,
            .fade = fade,
            .faintest = however_faint,
            .life = 20};
}

constexpr Halo rings[]{
    {Kind::bigafterwhite, Sprite::bigafterwhite, ring(colours::white, 0.5, 0.1, 10)},
    {Kind::bigaftergreen, Sprite::bigaftergreen, ring(colours::green)},
    {Kind::bigafteryellow, Sprite::bigafteryellow, ring()},
    {Kind::bigafterred, Sprite::bigafterred, ring()},
};

// Only the kinds listed in its traits can touch it, so on_touch need not ask what did: for the red
// and black spinners it is the magnet's ring.
class Spinner final : public Pulsing {
public:
    using Pulsing::Pulsing;

private:
    void on_touch(Instance& /*magnet*/) override { destroy(); }
};

} // namespace

void add_halos(Kinds& kinds) {
    // The row must be taken by reference, since the address of its style is handed on. A copy
    // would be gone at the end of each pass.
    for (const Halo& halo : spinners) {
        Traits traits{.sprite = halo.sprite, .depth = Depth::halo};
        if (halo.dispelled_by) traits.touches.push_back(*halo.dispelled_by);
        kinds.add<Spinner>(halo.kind, traits, &halo.style);
    }
    for (const Halo& halo : rings)
        kinds.add<Effect>(halo.kind, {.sprite = halo.sprite, .depth = Depth::flash}, &halo.style);
}

} // namespace murk
