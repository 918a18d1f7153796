#include "enemies/boss2/kinds.hpp"
#include "enemies/bosses/boss.hpp"
#include "enemies/zombies/zombie.hpp"
#include "player/guns/victim.hpp"

namespace murk::boss2 {
namespace {

constexpr Kind upright_forms[]{Kind::obj_Boss2, Kind::Boss2_tocorner, Kind::Boss2_shooting,
                               Kind::Boss2_shooting2, Kind::Boss2_tomiddle};
constexpr Kind solid_forms[]{Kind::obj_Boss2, Kind::Boss2_tocorner, Kind::Boss2_shooting};
constexpr Kind spinning_forms[]{Kind::obj_Boss2_bash};

constexpr Kind debris[]{Kind::b2dead_1, Kind::b2dead_2, Kind::b2dead_3,
                        Kind::b2dead_4, Kind::b2dead_5, Kind::b2dead_6};

/// An unseen mask that keeps to the boss in some of its forms, and waits where it is in the others. The
/// shots meet the shield and the spin area, which stop some and feel none: only the open back is a Victim.
template <class Base = Body>
class Follower : public Base {
public:
    explicit Follower(std::span<const Kind> forms) : forms_{forms} {}

protected:
    void on_end_step() override {
        for (const Kind kind : forms_)
            if (const Instance* form = this->world().find(kind)) {
                this->position = form->position;
                this->angle = form->angle;
            }
    }

private:
    std::span<const Kind> forms_;
};

/// Covers the front. The wave lasts for as long as one exists, so it also carries out the death.
class Shield final : public Follower<Object> {
public:
    Shield() : Follower<Object>{upright_forms} {}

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

    void on_destroy() override { state().shakenow = Shake::tremor; }
};

/// The open back: the only place where the boss can be hurt.
class DamageBox final : public Follower<Victim> {
public:
    DamageBox() : Follower<Victim>{upright_forms} {}

private:
    void lose(const Hurt& hurt) override { state().boss2health -= hurt.damage.times(state().statdamage); }
};

class BodyBox final : public Follower<> {
public:
    BodyBox() : Follower<>{solid_forms} {}

private:
    void on_create() override { mass = picture_area(); }
    void on_touch(Instance& zombie) override {
        if (World::as<Zombie>(zombie).breed().under_bosses.shoved_by_body) push_apart(zombie, Yield::other);
    }
};

/// Swells with the cyclone, and clears the floor of zombies.
class SpinArea final : public Follower<> {
public:
    SpinArea() : Follower<>{spinning_forms} {}

private:
    enum Alarm { end_of_life };

    void on_create() override {
        mass = 10 * picture_area();
        arm(end_of_life, 150);
    }

    void on_alarm(int /*alarm*/) override { destroy(); }

    void on_touch(Instance& zombie) override {
        switch (World::as<Zombie>(zombie).breed().under_bosses.spin) {
        case Spun::untouched:
        case Spun::drifts_off: break;
        case Spun::flung: push_apart(zombie, Yield::other, spin_stride); break;
        case Spun::torn: zombie.destroy(); break;
        }
    }

    void on_end_step() override {
        Follower<>::on_end_step();
        if (below(scale.x, 4)) scale += 0.08;
    }
};

Traits mask(Sprite shape, std::vector<Kind> touches, std::vector<Kind> families = {}) {
    return {
        .sprite = shape, .touches = std::move(touches), .families = std::move(families), .visible = false};
}

/// A part that the player's shots meet.
Traits target_mask(Kind part, Sprite shape) {
    return mask(shape, shots_felt_by(part, {}), {Kind::victims});
}

} // namespace

void add_parts(Kinds& kinds) {
    kinds.add<Shield>(Kind::boss2_shield, target_mask(Kind::boss2_shield, Sprite::boss2_shield));
    kinds.add<DamageBox>(Kind::boss2_objhitbox, target_mask(Kind::boss2_objhitbox, Sprite::boss2_objhitbox));
    kinds.add<BodyBox>(Kind::obj_bosssolid_hbox, mask(Sprite::obj_bosssolid_hbox, {Kind::zombies}));
    kinds.add<SpinArea>(Kind::obj_bossspinning_hit,
                        mask(Sprite::obj_bossspinning_hit, {Kind::zombies}, {Kind::victims}));
}

} // namespace murk::boss2
