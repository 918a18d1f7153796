/*
 * Brings a run to its fullest and holds it there. The constructor lets the wave gather for 400
 * frames, takes its size as the crowd, and then has the pilot fight for 1000 more. Whoever runs it
 * further calls keep_up before each frame, since that replaces the dead and limits how fast
 * zombies die.
 */
#include "harness/crowded_run.hpp"

#include "player/ammunition.hpp"
#include "player/body.hpp"

namespace murk {
namespace {

/// Until the second group is out.
constexpr int frames_to_gather = 400;
/// As long as a stain lies.
constexpr int frames_to_litter = 1000;

Saved with_a_skin() {
    Saved save{.playerskin = 6, .firstpause = 1};
    save.u_skin[6] = 1;
    return save;
}

} // namespace

CrowdedRun::CrowdedRun(const Scene& scene, const PlayOptions& options)
    : Play{with_a_skin(), play_room(scene.mode, options.device), options}, scene_{scene} {
    state().level = scene.wave;
    // keep_up spawns nobody during this loop, because crowd_ is still 0.
    for (int frame = 0; frame < frames_to_gather; ++frame) {
        keep_up();
        run();
    }

    crowd_ = std::max(zombies(), scene.pacifists);
    pilot.fetches_drops = false;
    if (scene.pacifists > 0) pilot.errand = the(Kind::objplay_weapon).position;
    for (int frame = 0; frame < frames_to_litter; ++frame) {
        keep_up();
        pilot.play_frame();
    }
}

void CrowdedRun::keep_up() {
    state().health = 100;
    state().gun = scene_.gun;
    if (int* ammunition = ammunition_of(state(), scene_.gun)) *ammunition = 40;
    for (double* boss_health : {&state().boss1health, &state().boss2health})
        if (*boss_health > 1) *boss_health = 30;
    world().each(Kind::objnukedrop, [](Instance& drop) { drop.position = {-1000, -1000}; });

    const Kind recruit = scene_.mode == Mode::pacifism ? Kind::zombiepacifist : Kind::zombiewalker;
    for (int missing = crowd_ - zombies(); missing > 0; --missing, --deaths_allowed_)
        spawn(recruit, {world().random.real(700, 1000), world().random.real(-100, 0)});

    // No run can have more on its floor than about one whole wave's dead.
    deaths_allowed_ = std::min(deaths_allowed_ + 1.0 * crowd_ / frames_to_litter, 1.0);
    // With a crowd of 50 the allowance grows by 0.05 a frame and each recruit takes 1 from it, so
    // about one zombie in 20 frames may die. At zero or below, the living are lifted to a health
    // of at least 5.
    if (deaths_allowed_ > 0) return;
    world().each<Body>(Kind::zombies,
                       [](Body& zombie) { zombie.healthzom = std::max(zombie.healthzom, 5.0); });
}

int CrowdedRun::zombies() {
    return count(Kind::zombies);
}

} // namespace murk
