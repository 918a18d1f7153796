// What goes wherever the player goes.

#include "player/body.hpp"
#include "player/kinds.hpp"
#include "player/the_player.hpp"

namespace murk {
namespace {

constexpr double walk_cycle_speed = 0.1;

class AimLayer final : public Object {
    void on_end_step() override {
        position = the_player(*this).position;
        angle = (on_windows() ? the_player(*this) : the(Kind::analogcontrol)).angle;
    }
};

/// The legs that show while walk is held. On Windows that takes all four keys at once.
class Legs final : public Object {
    void on_create() override {
        if (on_windows()) spawn(Kind::obj_play_walkPC, {});
    }

    void on_begin_step() override {
        constexpr Key walk_keys[]{Key::w, Key::a, Key::s, Key::d};
        if (on_windows())
            state().anamove2 =
                std::ranges::all_of(walk_keys, [this](Key key) { return input().key(key).held; });
    }

    // After the motion, or at speed the legs would trail behind the body.
    void on_end_step() override {
        position = the_player(*this).position;
        if (!on_windows()) angle = the(Kind::analogcontrol2).angle;
        if (!state().anamove2)
            show(Sprite::g_w_n, 0, 0);
        else if (sprite != Sprite::spr_g_w)
            show(Sprite::spr_g_w, 0, walk_cycle_speed);
    }
};

/// The legs of Windows, which walk whenever the player has moved.
class TrackingLegs final : public Object {
    void on_step() override { position = the_player(*this).position; }

    void on_end_step() override {
        angle = direction_of(previous_position - position);
        if (position == previous_position)
            show(Sprite::g_w_n, frame, 0);
        else
            show(Sprite::spr_g_w, frame, walk_cycle_speed);
    }
};

/// Gives way to a can, but is back on the player by the next step: in effect the can is shoved.
class BodyBox final : public Body {
    void on_create() override { mass = 700; }
    void on_step() override { position = the_player(*this).position; }
    void on_touch(Instance& can) override { push_apart(can, Yield::both); }
};

/// Bones within it fly to the player. It shows only while it holds one.
class MagnetRing final : public Object {
    void on_create() override {
        constexpr double scales[]{0.25, 0.75, 1, 1.35, 2};
        for (int stat = 1; const double reach : scales)
            if (same(state().statmagnet, stat++)) scale = reach;
    }

    void on_step() override {
        const bool viewme =
            overlaps(Kind::objbonedrop) || overlaps(Kind::objbonedrop2) || overlaps(Kind::objbonedrop3);
        alpha = std::clamp(alpha + (viewme ? 0.06 : -0.03), 0.0, 1.0);
        angle += 1;
    }

    void on_end_step() override { position = the_player(*this).position; }
};

} // namespace

void add_companions(Kinds& kinds) {
    kinds.add<AimLayer>(Kind::shofollow, {.sprite = Sprite::shofollow, .depth = Depth::aura});
    kinds.add<Legs>(Kind::obj_play_walk, {.sprite = Sprite::g_w_n, .depth = Depth::legs});
    kinds.add<TrackingLegs>(Kind::obj_play_walkPC, {.sprite = Sprite::g_w_n, .depth = Depth::legs});
    kinds.add<BodyBox>(Kind::hitbox_objplayer,
                       {.sprite = Sprite::hitbox_objplayer, .touches = {Kind::obj_cancan}, .visible = false});
    kinds.add<MagnetRing>(Kind::obj_bonecollection,
                          {.sprite = Sprite::obj_bonecollection, .depth = Depth::halo});
}

} // namespace murk
