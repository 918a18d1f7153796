/*
 * Defines a can that slides in, can be shoved and shot, and blows up. Lost health or a lit fuse
 * leads to burst, which destroys it, and on_destroy then spawns the explosion and the fires. That
 * explosion spawns a canhitbox, which lights the fuse of other cans it touches, and so the chain
 * goes on.
 */
#include "enemies/kinds.hpp"
#include "enemies/scatter.hpp"
#include "player/effects/hit_sounds.hpp"
#include "player/guns/victim.hpp"

namespace murk {
namespace {

constexpr Sound scrapes[]{Sound::canslide_1, Sound::canslide_2, Sound::canslide_3};
// Used as the sides of scatter's rectangle: the first fire lands on the can itself, the other four
// at random spots within 90 of it, one in each quarter.
constexpr Vec fire_corners[]{{0, 0}, {90, 90}, {-90, -90}, {90, -90}, {-90, 90}};

/// It explodes however it is destroyed.
class Can final : public Victim {
    enum Alarm { start_spin, end_spin, fuse };

    void on_create() override {
        play(random().pick({Sound::candrop_1, Sound::candrop_2}));
        healthzom = 20;
        mass = 690;
        scale = 0.65;
        animation_speed = 0;
        angle = random().real(360);
        friction = 0.15;
        spawn(Kind::bigafterred);
        glide(random().whole(360), 4, 10);
    }

    void on_alarm(int alarm) override {
        switch (static_cast<Alarm>(alarm)) {
        // At 1.2 degrees a frame for 10 frames, a hit turns the can by about 12 degrees one way or
        // the other.
        case start_spin:
            turning_ = random().pick({1.2, -1.2});
            arm(end_spin, 10);
            break;
        case end_spin: turning_ = 0; break;
        case fuse: burst(); break;
        }
    }

    void on_step() override {
        angle += turning_;
        if (below(healthzom, 1)) burst();
        // A player above turns the can by +2 a frame and one below by -2. At equal height neither
        // side wins and it keeps its angle.
        each(Kind::objplay_weapon, [this](const Instance& player) {
            if (overlaps(player) && player.position.y != position.y)
                angle += player.position.y < position.y ? 2 : -2;
        });
    }

    void on_touch(Instance& other) override {
        switch (other.kind()) {
        case Kind::canhitbox:
            // Lit anew in every frame of the blast, so that a chain goes off link by link.
            arm(fuse, 8);
            break;
        case Kind::hitbox_objplayer: scrape(); break;
        case Kind::obj_cancan: push_apart(other, Yield::both); break;
        case Kind::object18:
        case Kind::wall_topbottom:
            push_apart(other, Yield::self);
            speed = 0;
            break;
        default: Victim::on_touch(other);
        }
    }

    void on_destroy() override {
        spawn(Kind::obj_ex1);
        for (const Vec corner : fire_corners)
            scatter(*this, Kind::firescreate, 1, corner);
    }

    void on_hit(const Hurt& /*hurt*/) override {
        destroy_all(Kind::pistoldrawing);
        // The spin starts through the alarm, so another hit during a spin draws the direction
        // again and extends it.
        arm(start_spin, 1);
    }

    // Contact can last many frames, so a new scrape waits until none of the three is sounding.
    void scrape() {
        if (!is_any_playing(audio(), scrapes)) play(random().pick(scrapes));
    }

    // The breaking sound belongs to this path alone; a can destroyed in another way still
    // explodes, but without it.
    void burst() {
        play(Sound::snd_targbreak);
        destroy();
    }

    double turning_ = 0; ///< Degrees a frame.
};

} // namespace

void add_cans(Kinds& kinds) {
    std::vector<Kind> families{Kind::can_group, Kind::victims};
    // Must be worked out before families is moved into the definition below, since it reads that
    // list.
    auto touches = shots_felt_by(
        Kind::obj_cancan, families,
        {Kind::canhitbox, Kind::hitbox_objplayer, Kind::obj_cancan, Kind::object18, Kind::wall_topbottom});
    kinds.add(Kind::can_group, {});
    kinds.add<Can>(Kind::obj_cancan, {.sprite = Sprite::topcan_explode,
                                      .depth = Depth::can,
                                      .touches = std::move(touches),
                                      .families = std::move(families)});
}

} // namespace murk
