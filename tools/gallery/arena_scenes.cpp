/*
 * Photographs the arena in its modes and the tutorial range, on Windows and on a phone, and then
 * one screen with very large figures. The device picks the room as well as the platform setting,
 * so both have to be passed together. For each device there are three modes and one range, which
 * with the last screen makes nine pictures.
 */
#include "gallery/scenes.hpp"
#include "shell/mode.hpp"

namespace murk {
namespace {

/// Has seen every hint and badge, so that none covers the view.
Saved veteran() {
    Saved save{.firstpause = 1, .zombiebucks = 1240, .zombiecoins = 385};
    save.ach.values.fill(1);
    return save;
}

constexpr struct {
    const char* name;
    Mode mode;
} modes[]{{"no-escape", Mode::no_escape}, {"cornered", Mode::cornered}, {"pacifism", Mode::pacifism}};

/// The widest figures that the HUD has to hold.
void stage_full_hud(Gallery& gallery) {
    Play play{veteran(), Room::playroom, {.device = Device::android}};
    // With the level generator gone, the figures set below are not mixed with those of a wave
    // under way.
    State& state = play.destroy_all(Kind::levelgenerator1).state();
    // Both counters get the same figure; setting only one would leave them 8'888'000 apart when
    // the picture is taken.
    state.levelscore = state.drawnscore = 8'888'000;
    state.level = 101;
    state.gun = Gun::flamethrower;
    state.flameammo = 640;
    play.spawn(Kind::scoreshow, {700, 400});
    play.spawn(Kind::scoreshow1000, {1000, 400});
    gallery.shoot("arena-full-hud", play.run(5));
}

} // namespace

void stage_arena_scenes(Gallery& gallery) {
    for (const auto& [suffix, device] :
         {std::pair{"-windows", Device::windows}, {"-phone", Device::android}}) {
        for (const auto& [name, mode] : modes) {
            Play play{veteran(), play_room(mode, device), {.device = device}};
            play.point_at({1000, 250}).run(270);
            gallery.shoot(std::string{"arena-"} + name + suffix, play);
        }
        // The range starts from an empty save, unlike the arenas, so nothing counts as seen
        // before.
        Play range{{}, tutorial_room(device), {.device = device}};
        gallery.shoot(std::string{"arena-range"} + suffix, range.run(60));
    }
    stage_full_hud(gallery);
}

} // namespace murk
