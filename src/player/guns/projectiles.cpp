// Bullets and rays. The shooter sets a projectile's direction and speed, and the victim's own
// handler decides the damage; here are the flight, the look, and what a hit throws up.

#include "achievements/achievement.hpp"
#include "player/body.hpp"
#include "player/guns/hurt.hpp"
#include "player/guns/point_blank.hpp"
#include "player/guns/streak.hpp"
#include "player/kinds.hpp"
#include "player/the_player.hpp"
#include "shell/effect.hpp"
#include "shell/mode.hpp"

namespace murk {
namespace {

enum Alarm { end_of_life, end_of_rumble, end_of_streak };

constexpr int hits_for_achievement = 7;

struct Ballistics {
    Kind kind;
    int life;
    int streak_frames = 0;
    double rumble = 0;
    int rumble_frames = 0;
    double width = 6;
    bool passes_walls = false;
};

// The pistol is held well off the line of sight: a wide bullet still hits the mouse that is aimed at.
constexpr Ballistics pistol_bullet{Kind::obj_bullet_pistol, 30, 10, 0.2, 3, 11};
constexpr Ballistics rifle_bullet{Kind::obj_bullet_assult, 30, 10, 0.15, 3};
constexpr Ballistics pellet{Kind::obj_bullet_shot, 5, 5};
constexpr Ballistics tracer{
    .kind = Kind::pistoldrawing, .life = 10, .streak_frames = 10, .passes_walls = true};
constexpr Ballistics ray_bolt{Kind::obj_bullet_ray, 30, 0, 0.4, 5, 16};

/// Too fast to be seen as more than a streak, and to be caught by a mask of its own size: its mask
/// is the whole stretch that it flies in the frame.
class Projectile : public Body, public PointBlank {
public:
    explicit Projectile(const Ballistics* ballistics) : ballistics_{*ballistics} {}

protected:
    void on_create() override {
        mass = 200;
        arm(end_of_life, ballistics_.life);
        if (drawshot_) arm(end_of_streak, ballistics_.streak_frames);
        if (ballistics_.rumble_frames == 0) return;
        rumble(ballistics_.rumble);
        arm(end_of_rumble, ballistics_.rumble_frames);
    }

    void on_step() override {
        angle = direction;
        scale = {speed, ballistics_.width};
        reach_from_shooter(*this);
    }

    [[nodiscard]] int rayhit() const { return rayhit_; }

private:
    void on_alarm(int alarm) override {
        if (alarm == end_of_life) destroy();
        if (alarm == end_of_rumble) rumble(0);
        if (alarm == end_of_streak) drawshot_ = false;
    }

    void on_touch(Instance& victim) override {
        const Hurt* hurt = hurt_of(*this, victim, state().level);
        if (hurt == nullptr) return;
        const Vec at = point_of_impact(victim);
        if (hurt->throws & Impact::hardens) mass = 400;
        if (hurt->throws & Impact::counts) ++rayhit_;
        if (hurt->throws & Impact::shoves) {
            position = at;
            push_apart(victim, Yield::other);
        }
        land(*this, *hurt, at);
    }

    /// A frame's flight can end well past the victim, from where a can would be shoved at the shooter.
    [[nodiscard]] Vec point_of_impact(const Instance& victim) const {
        const Shape mask = victim.shape();
        const Vec forward = along(direction);
        const Vec deepest = mask.centre - forward * (std::min(mask.half.x, mask.half.y) / 2);
        return position - forward * std::max(dot(position - deepest, forward), 0.0);
    }

    void on_draw(Canvas& canvas) override {
        if (drawshot_) draw_streak(canvas, *this);
    }

    const Ballistics& ballistics_;
    bool drawshot_ = ballistics_.streak_frames > 0;
    int rayhit_ = 0;
};

/// Pistol and rifle bullets take the tracers with them, so that none flies on from a spent shot.
class Bullet final : public Projectile {
public:
    using Projectile::Projectile;

private:
    void on_destroy() override {
        const bool burst_goes_on = is(Kind::obj_bullet_assult) && exists(kind());
        if (!burst_goes_on) rumble(0);
        destroy_all(Kind::pistoldrawing);
    }
};

class RayBolt final : public Projectile {
public:
    using Projectile::Projectile;

private:
    void on_create() override {
        Projectile::on_create();
        spawn(Kind::obj_raysparky);
    }

    void on_step() override {
        Projectile::on_step();
        if (rayhit() == hits_for_achievement) judge_achievements(*this, Judge::ray_bolt);
    }

    void on_destroy() override { rumble(0); }

    void on_draw(Canvas& canvas) override {
        const int crackle = random().whole(world().sprite_info(Sprite::obj_bullet_ray).frames - 1);
        canvas.sprite({Sprite::obj_bullet_ray, position, crackle});
    }
};

class RayBeam final : public Object {
    void on_create() override {
        angle = the_player(*this).angle;
        scale = {275, 1.5};
        alpha = 0.7;
        frame = before_first_frame;
        arm(end_of_life, 10);
    }

    void on_alarm(int /*alarm*/) override { destroy(); }

    void on_step() override {
        if (rayhit_ == hits_for_achievement && !is_tutorial(room()))
            judge_achievements(*this, Judge::ray_beam);
    }

    void on_touch(Instance& victim) override {
        const Hurt* hurt = hurt_of(*this, victim, state().level);
        if (hurt == nullptr) return;
        if (hurt->throws & Impact::counts) ++rayhit_;
        land(*this, *hurt, position);
    }

    int rayhit_ = 0;
};

template <class Class>
void add_projectile(Kinds& kinds, const Ballistics& ballistics) {
    kinds.add<Class>(ballistics.kind,
                     {.sprite = Sprite::projectile_flight,
                      .depth = Depth::streak,
                      .touches = victims_of(ballistics.kind),
                      .families = ballistics.passes_walls ? std::vector{Kind::shots}
                                                          : std::vector{Kind::shots, Kind::stopped_by_walls}},
                     &ballistics);
}

} // namespace

void add_projectiles(Kinds& kinds) {
    // What the arena's walls stop: every projectile but the tracer.
    kinds.add(Kind::stopped_by_walls, {});
    add_projectile<Bullet>(kinds, pistol_bullet);
    add_projectile<Bullet>(kinds, rifle_bullet);
    add_projectile<Projectile>(kinds, pellet);
    add_projectile<Projectile>(kinds, tracer);
    add_projectile<RayBolt>(kinds, ray_bolt);
    kinds.add<RayBeam>(Kind::obj_raysparky, {.sprite = Sprite::obj_raysparky,
                                             .depth = Depth::effect,
                                             .touches = victims_of(Kind::obj_raysparky),
                                             .families = {Kind::shots}});
}

} // namespace murk
