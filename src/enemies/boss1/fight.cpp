#include "enemies/boss1/kinds.hpp"
#include "enemies/bosses/boss.hpp"

namespace murk::boss1 {
namespace {

constexpr Rect health_bar{1295, 25, 1530, 46};

constexpr Kind forms[]{Kind::obj_Boss,     Kind::obj_Boss_throw, Kind::obj_Boss_stand,
                       Kind::obj_Boss_run, Kind::obj_Boss_hurt,  Kind::obj_Boss_pickup};
constexpr Kind corpse[]{Kind::bdead_1, Kind::bdead_2, Kind::bdead_3, Kind::bdead_4, Kind::bdead_5};

void clear_flags_if_dead(State& state) {
    if (!is_spent(state.boss1health)) return;
    state.thereisboss = false;
    state.boss1ishere = false;
}

/// Owns the boss's health, shows it, and carries out the death.
class Fight final : public Object {
    void on_create() override { state().boss1health = full_boss_health; }

    void on_step() override {
        if (!is_spent(state().boss1health)) return;
        destroy();
        for (const Kind form : forms)
            each<Object>(form, kill);
        destroy_all({Kind::obj_Boss_runfade, Kind::checkforboss, Kind::boss_zombiegenerator});
        state().shakenow = Shake::none; // The tremor of a charge has no timer: it would last for good.
        clear_flags_if_dead(state());
    }

    void on_draw(Canvas& canvas) override {
        if (state().boss1ishere) canvas.health_bar(health_bar, state().boss1health);
    }

    // Not left to the forms' `on_destroy`, which also runs at a change of form.
    static void kill(Object& boss) {
        boss.destroy();
        burst_apart(boss, corpse);
        if (boss.is(Kind::obj_Boss) || boss.is(Kind::obj_Boss_throw)) boss.spawn(Kind::deadmace);
    }
};

/// Holds the next wave back.
class Presence final : public Object {
    void on_create() override { state().thereisboss = true; }
    void on_step() override { clear_flags_if_dead(state()); }
};

/// The frame of the health bar, lit during the first fight.
class Indicator final : public Object {
    void on_create() override {
        state().boss1ishere = false;
        alpha = dim;
    }

    void on_step() override {
        clear_flags_if_dead(state());
        alpha = state().level == 6 ? 1 : dim;
    }

    static constexpr double dim = 0.5;
};

} // namespace

void add_fight(Kinds& kinds) {
    kinds.add<Fight>(Kind::floatboss, {.depth = Depth::hud});
    kinds.add<Presence>(Kind::checkforboss, {});
    kinds.add<Indicator>(Kind::obj_boss1_health, {.sprite = Sprite::obj_boss1_health, .depth = Depth::hud});
}

} // namespace murk::boss1
