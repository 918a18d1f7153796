#pragma once

#include "harness/autopilot.hpp"
#include "shell/mode.hpp"

namespace murk {

/// A real run at its busiest: skipped ahead to a wave, with all of its zombies in the arena, the
/// autopilot firing, a skin on, and the floor full of remains.
class CrowdedRun : public Play {
public:
    struct Scene {
        Mode mode;
        int wave;
        Gun gun;
        int pacifists;
    };

    static constexpr Scene wave_12{Mode::no_escape, 12, Gun::flamethrower, 0};
    static constexpr Scene wave_46{Mode::no_escape, 46, Gun::flamethrower, 0};
    static constexpr Scene pacifism_1200{Mode::pacifism, 40, Gun::none, 1200};
    static constexpr Scene boss_1{Mode::no_escape, 25, Gun::rifle, 0};
    static constexpr Scene boss_2{Mode::cornered, 25, Gun::rifle, 0};

    explicit CrowdedRun(const Scene& scene, const PlayOptions& options = {});

    /// Makes up for what a frame has used: health, ammunition, the bosses' health, and the dead.
    void keep_up();
    [[nodiscard]] int zombies();

    Autopilot pilot{*this, Hands::mouse_and_keys};

private:
    Scene scene_;
    int crowd_ = 0;
    double deaths_allowed_ = 0;
};

} // namespace murk
