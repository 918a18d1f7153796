/*
 * Registers severed limbs and the dead mouse. The limbs are all plain BodyPart objects driven by a
 * table of styles, while the mouse has a class of its own for its sound.
 */
#include "enemies/body_part.hpp"
#include "enemies/kinds.hpp"

namespace murk {
namespace {

constexpr Sprite arms[]{Sprite::limb_1, Sprite::limb_2};
constexpr Sprite legs[]{Sprite::limb_9, Sprite::limb_3, Sprite::limb_10};
constexpr Sprite heads[]{Sprite::limb_4, Sprite::limb_5, Sprite::limb_6};

// The big variants reuse the same pictures and change only the scale.
constexpr std::pair<Kind, BodyPartStyle> limbs[]{
    {Kind::limb_arm, {.pictures = arms}},
    {Kind::limb_legs, {.pictures = legs}},
    {Kind::limb_head, {.pictures = heads}},
    {Kind::limb_armbig, {.pictures = arms, .scale = {2.2, 1.3}}},
    {Kind::limb_legsbig, {.pictures = legs, .scale = {2, 1.5}}},
    {Kind::limb_headbig, {.pictures = heads, .scale = 1.5}},
};

constexpr BodyPartStyle dead_mouse{};

class DeadMouse final : public BodyPart {
public:
    DeadMouse() : BodyPart{&dead_mouse} {}

private:
    void on_create() override {
        BodyPart::on_create();
        // One mouse in three dies silently; the others pick either sound with equal chance.
        if (!random().one_in(3)) play(random().pick({Sound::deadmouse1, Sound::deadmouse3}));
    }
};

} // namespace

void add_limbs(Kinds& kinds) {
    // Binding by reference matters: each object's style pointer must lead into the table, not to a
    // copy that ends with the loop.
    for (const auto& [kind, style] : limbs)
        kinds.add<BodyPart>(kind, {}, &style);
    kinds.add<DeadMouse>(Kind::mousedead, {.sprite = Sprite::spr_deadmouse});
}

} // namespace murk
