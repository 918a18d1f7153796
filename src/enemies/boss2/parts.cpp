#include "enemies/bands.hpp"
#include "enemies/boss2/kinds.hpp"
#include "enemies/bosses/boss.hpp"
#include "enemies/zombies/zombie.hpp"
#include "player/body.hpp"
#include "player/kind_table.hpp"

namespace murk::boss2 {
namespace {

constexpr Kind upright_forms[]{Kind::obj_Boss2, Kind::Boss2_tocorner, Kind::Boss2_shooting,
                               Kind::Boss2_shooting2, Kind::Boss2_tomiddle};
constexpr Kind solid_forms[]{Kind::obj_Boss2, Kind::Boss2_tocorner, Kind::Boss2_shooting};
constexpr Kind spinning_forms[]{Kind::obj_Boss2_bash};

constexpr Kind debris[]{Kind::b2dead_1, Kind::b2dead_2, Kind::b2dead_3,
                        Kind::b2dead_4, Kind::b2dead_5, Kind::b2dead_6};

struct Hit {
    Kind weapon;
    std::array<double, 3> damage; ///< In the first fight, the second, and all later ones.
    bool lingers = false;         ///< It burns on, for less score and no blood.
};

constexpr Hit hits[]{
    {Kind::obj_bullet_pistol, {1, 0.5, 0.35}},  {Kind::obj_bullet_shot, {2, 1, 0.7}},
    {Kind::obj_bullet_assult, {1.2, 0.8, 0.6}}, {Kind::obj_bullet_ray, {3.5, 2, 1.3}},
    {Kind::shotgun_hit, {2, 1.5, 1}},           {Kind::flameobj, {0.02, 0.01, 0.007}, true},
};

constexpr Band<std::size_t> damage_columns[]{{6, 0}, {11, 1}, {16, 2}};

/// An unseen mask that keeps to the boss in some of its forms, and waits where it is in the others.
class Follower : public Body {
public:
    explicit Follower(std::span<const Kind> forms) : forms_{forms} {}

protected:
    void on_end_step() override {
        for (const Kind kind : forms_)
            if (const Instance* form = world().find(kind)) {
                position = form->position;
                angle = form->angle;
            }
    }

private:
    std::span<const Kind> forms_;
};

/// Covers the front. The wave lasts for as long as one exists, so it also carries out the death.
class Shield final : public Follower {
public:
    Shield() : Follower{upright_forms} {}

private:
    void on_step() override {
        if (!is_spent(state().boss2health)) return;
        burst_apart(*this, debris);
        spawn(Kind::bigafterred);
        for (const Kind form : upright_forms)
            destroy_all(form);
        destroy_all({Kind::obj_Boss2_bash, Kind::obj_cyclone, Kind::smallcyclone, Kind::smallcyclone2});
        destroy_all({Kind::boss2_shield, Kind::boss2_objhitbox, Kind::obj_bosssolid_hbox,
                     Kind::obj_bossspinning_hit, Kind::boss2_drop_init});
    }

    void on_touch(Instance& flame) override { flame.destroy(); }
    void on_destroy() override { state().shakenow = Shake::tremor; }
};

/// The open back: the only place where the boss can be hurt.
class DamageBox final : public Follower {
public:
    DamageBox() : Follower{upright_forms} {}

private:
    void on_touch(Instance& weapon) override {
        const Hit& hit = *row_for(weapon.kind(), hits, &Hit::weapon);
        state().boss2health -= hit.damage[at_level(damage_columns, state().level)] * state().statdamage;
        state().levelscore += hit.lingers ? 3 : 10;
        if (hit.lingers) return;
        spawn(Kind::object34);
        spawn(Kind::object34);
        weapon.destroy();
    }
};

class BodyBox final : public Follower {
public:
    BodyBox() : Follower{solid_forms} {}

private:
    void on_create() override { mass = picture_area(); }
    void on_touch(Instance& zombie) override {
        if (World::as<Zombie>(zombie).breed().under_bosses.shoved_by_body) push_apart(zombie, Yield::other);
    }
};

/// Swells with the cyclone, and clears the floor of zombies.
class SpinArea final : public Follower {
public:
    SpinArea() : Follower{spinning_forms} {}

private:
    enum Alarm { end_of_life };

    void on_create() override {
        mass = 10 * picture_area();
        arm(end_of_life, 150);
    }

    void on_alarm(int /*alarm*/) override { destroy(); }

    void on_touch(Instance& zombie) override {
        switch (World::as<Zombie>(zombie).breed().under_bosses.spin) {
        case Spun::untouched: break;
        case Spun::flung: push_apart(zombie, Yield::other, 70); break;
        case Spun::torn: zombie.destroy(); break;
        }
    }

    void on_end_step() override {
        Follower::on_end_step();
        if (below(scale.x, 4)) scale += 0.08;
    }
};

Traits mask(Sprite shape, std::vector<Kind> touches) {
    return {.sprite = shape, .touches = std::move(touches), .visible = false};
}

} // namespace

void add_parts(Kinds& kinds) {
    kinds.add<Shield>(Kind::boss2_shield, mask(Sprite::boss2_shield, {Kind::flameobj}));
    kinds.add<DamageBox>(Kind::boss2_objhitbox, mask(Sprite::boss2_objhitbox, kinds_in(hits, &Hit::weapon)));
    kinds.add<BodyBox>(Kind::obj_bosssolid_hbox, mask(Sprite::obj_bosssolid_hbox, {Kind::zombies}));
    kinds.add<SpinArea>(Kind::obj_bossspinning_hit, mask(Sprite::obj_bossspinning_hit, {Kind::zombies}));
}

} // namespace murk::boss2
