/*
 * Registers the body parts that dead zombies leave behind. The limbs share the plain Debris class
 * and differ only in their style, while the dead mouse has a class of its own because it may also
 * make a sound.
 */
#include "enemies/body_part.hpp"
#include "enemies/kinds.hpp"

namespace murk {
namespace {

constexpr Sprite arms[]{Sprite::limb_1, Sprite::limb_2};
constexpr Sprite legs[]{Sprite::limb_9, Sprite::limb_3, Sprite::limb_10};
constexpr Sprite heads[]{Sprite::limb_4, Sprite::limb_5, Sprite::limb_6};

constexpr int top_speed = 5;

constexpr std::pair<Kind, DebrisStyle> limbs[]{
    {Kind::limb_arm, body_part(top_speed, arms)},
    {Kind::limb_legs, body_part(top_speed, legs)},
    {Kind::limb_head, body_part(top_speed, heads)},
    {Kind::limb_armbig, body_part(top_speed, arms, {2.2, 1.3})},
    {Kind::limb_legsbig, body_part(top_speed, legs, {2, 1.5})},
    {Kind::limb_headbig, body_part(top_speed, heads, 1.5)},
};

constexpr DebrisStyle dead_mouse = body_part(top_speed);

class DeadMouse final : public Debris {
public:
    DeadMouse() : Debris{&dead_mouse} {}

private:
    void on_create() override {
        Debris::on_create();
        // Silent one time in three.
        if (!random().one_in(3)) play(random().pick({Sound::deadmouse1, Sound::deadmouse3}));
    }
};

} // namespace

void add_limbs(Kinds& kinds) {
    // Bound by reference: the address handed on must point into the lasting table, not at a copy
    // that ends with the loop.
    for (const auto& [kind, style] : limbs)
        kinds.add<Debris>(kind, {}, &style);
    kinds.add<DeadMouse>(Kind::mousedead, {.sprite = Sprite::spr_deadmouse});
}

} // namespace murk
