/*
 * Stages zombie scenes by setting level, gun and positions straight in a running game, and then
 * letting it play for a counted number of frames. The long fights go through hold_out or
 * CrowdedRun::keep_up, which refill the health before each frame. The first scratches leave it
 * alone, since its loss is the cue for their picture.
 */
#include "gallery/scenes.hpp"
#include "harness/crowded_run.hpp"
#include "player/body.hpp"

namespace murk {
namespace {

constexpr Saved veteran{.firstgame = 2, .firstgun = 1, .firstpause = 1, .statdamage = 2};

/// Keeps the player alive, and firing at `target` if there is one.
void hold_out(Play& play, int frames, std::optional<Vec> target = {}) {
    // Pressed once and not released here, so the fire goes on through the frames below.
    if (target) play.hold_at(*target);
    for (int frame = 0; frame < frames; ++frame) {
        play.state().health = 100;
        play.run();
    }
}

void stage_early_wave(Gallery& gallery) {
    Play play{veteran, Room::PlayroomPC};
    play.state().level = 3;
    play.run(125);
    gallery.shoot("zombies-announcement", play);
    play.the(Kind::objplay_weapon).position = {1150, 680};
    hold_out(play, 210, Vec{880, 200});
    gallery.shoot("zombies-early-wave", play);
}

void stage_late_wave(Gallery& gallery) {
    Play play{veteran, Room::PlayroomPC};
    play.state().level = 28;
    play.state().gun = Gun::rifle;
    play.state().ak47ammo = 170;
    play.the(Kind::objplay_weapon).position = {200, 720};
    hold_out(play, 194, Vec{853, 200});
    // These go first, and one more frame runs, so that the picture shows a frame without them.
    play.destroy_all(Kind::showlevelwave).run();
    gallery.shoot("zombies-late-wave", play);
}

/// With the player in the thick of it, where he is hardest to find.
void stage_largest_wave(Gallery& gallery) {
    CrowdedRun run{CrowdedRun::wave_46};
    // The constructor has already played 1400 frames. In these 240 the player is put back in his
    // place before each one, whatever the last has done to him.
    for (int frame = 0; frame < 240; ++frame) {
        run.keep_up();
        run.the(Kind::objplay_weapon).position = {800, 450};
        run.hold_at({1200, 300}).run();
    }
    gallery.shoot("zombies-wave-46", run);
}

void stage_chain_of_cans(Gallery& gallery) {
    Play play{veteran, Room::PlayroomPC};
    play.state().level = 3;
    play.the(Kind::objplay_weapon).position = {853, 700};
    hold_out(play, 130);
    // The cans stand in a zigzag from x 300 to 1280, at y 190 and 260 by turns, which puts
    // neighbours about 157 apart.
    for (int link = 0; link < 8; ++link)
        play.spawn(Kind::obj_cancan, {300.0 + 140 * link, 190.0 + 70 * (link % 2)}).speed = 0;
    play.the<Body>(Kind::obj_cancan).healthzom = 0;
    hold_out(play, 78);
    play.destroy_all(Kind::showlevelwave).run();
    gallery.shoot("zombies-chain-of-cans", play);
}

/// The frame in which each kind first hurts: its claws should just be reaching the player.
void stage_first_scratches(Gallery& gallery) {
    Play census{veteran, Room::PlayroomPC};
    for (const Kind kind : census.world().kinds().members(Kind::zombies)) {
        Play play{veteran, Room::PlayroomPC};
        play.destroy_all(Kind::levelgenerator1);
        play.spawn(kind, play.the(Kind::objplay_weapon).position + Vec{-260, -40});
        // Throws for a kind that takes no health within 600 frames, so a harmless new member of
        // Kind::zombies would end the loop here.
        play.run_until([&] { return play.state().health < 100; }, 600);
        gallery.shoot("zombies-first-scratch-" + std::string{kind_names()[index_of(kind)]}, play);
    }
}

} // namespace

void stage_zombie_scenes(Gallery& gallery) {
    stage_first_scratches(gallery);
    stage_early_wave(gallery);
    stage_late_wave(gallery);
    stage_chain_of_cans(gallery);
    stage_largest_wave(gallery);
}

} // namespace murk
