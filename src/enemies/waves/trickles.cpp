// The spawners that know no waves.

#include "enemies/bands.hpp"
#include "enemies/kinds.hpp"
#include "enemies/scatter.hpp"
#include "enemies/waves/announcement.hpp"

namespace murk {
namespace {

/// One more zombie, and one more level, every second for as long as the run lasts.
class PacifismGenerator final : public Object {
    enum Alarm { spawn_zombie, announce };

    void on_create() override {
        state().level = 1;
        state().levelscore = 0;
        arm(announce, 30);
    }

    void on_alarm(int alarm) override {
        if (alarm == announce) return announce_wave(*this);
        ++state().level;
        scatter(*this, Kind::zombiepacifist, 1);
        waiting_ = false;
    }

    void on_step() override {
        if (!waiting_) arm(spawn_zombie, frames_per_second);
        waiting_ = true;
    }

    bool waiting_ = false; ///< The next zombie is timed.
};

struct Litter {
    int fewest;
    int most;
    Vec nest{100, 100};
};

constexpr Band<Litter> litters[]{
    {0, {1, 1}}, {7, {0, 2}}, {8, {0, 3}}, {11, {0, 2, {100, 110}}}, {12, {0, 2}}};

/// Sends a few mice now and then, while a wave of Cornered's own walkers lasts.
class MouseTrickle final : public Object {
    enum Alarm { tick };

    void on_create() override { arm(tick, 60); }

    void on_alarm(int /*alarm*/) override {
        arm(tick, random().real(200, 500));
        if (!waiting_) return;
        const Litter litter = at_level(litters, state().level);
        scatter(*this, Kind::zombiemouse2, random().whole(litter.fewest, litter.most), litter.nest);
    }

    void on_step() override { waiting_ = exists(Kind::zombiewalker2); }

    bool waiting_ = false;
};

} // namespace

void add_trickles(Kinds& kinds) {
    kinds.add<PacifismGenerator>(Kind::levelgenerator2, {.visible = false});
    kinds.add<MouseTrickle>(Kind::mousemaker3, {.visible = false});
}

} // namespace murk
