/*
 * Pictures the player with each gun, at four levels of health, and with the two touch sticks of a
 * phone. The scenes write the gun, its rounds or the health straight into the state of a running
 * Play, then let some frames pass so that the drawing catches up.
 */
#include "gallery/scenes.hpp"
#include "player/ammunition.hpp"

namespace murk {
namespace {

constexpr Saved seasoned{
    .finishtutorial = 1, .firstgame = 2, .firstgun = 1, .firstpause = 1, .statmagnet = 3};

/// Each gun, from its row, named by what it fires.
void stage_guns(Gallery& gallery) {
    for (const GunRow& row : every_gun()) {
        Play play{seasoned, Room::PlayroomPC};
        play.state().gun = row.gun;
        // A gun without a counter of its own yields null and is left alone; the others get 50
        // rounds, so they do not run dry before the picture.
        if (int* rounds = ammunition_of(play.state(), row.gun)) *rounds = 50;
        play.hold(Key::a).hold_at({1300, 300}).run(30);
        // Guns that do not stream are caught just after firing: with 3 shots counted, play goes on
        // until the count is 4, then one frame more. A streaming gun is simply taken after its 30
        // frames.
        if (row.rules.action != GunRules::Action::stream) {
            const int shots = play.state().shotsfired;
            play.run_until([&] { return play.state().shotsfired > shots; });
        }
        gallery.shoot("player-gun-" + std::string{kind_names()[index_of(row.rules.projectile)]}, play.run());
    }
}

void stage_health_bands(Gallery& gallery) {
    for (int band = 1; const int health : {70, 45, 20, -5}) {
        Play play{seasoned, Room::PlayroomPC};
        // Health is set after the 40 frames, so the picture shows the value chosen, give or take
        // five frames of play. The value 70 goes with band 1 and -5 with band 4.
        play.point_at({1300, 300}).run(40).state().health = health;
        play.spawn(Kind::playerbleeding, play.the(Kind::objplay_weapon).position);
        gallery.shoot("player-health-band-" + std::to_string(band++), play.run(5));
    }
}

void stage_phone(Gallery& gallery) {
    Play play{seasoned, Room::playroom, {.device = Device::android}};
    gallery.shoot("player-sticks-idle", play.run(40));

    play.spawn(Kind::objbonedrop, {1080, 420});
    // The last argument tells the two touches apart, so both are held at once, one on each side of
    // the screen.
    play.hold_at({225, 790}, 0).hold_at({1440, 780}, 1).run(12);
    gallery.shoot("player-sticks-held", play);
}

} // namespace

void stage_player_scenes(Gallery& gallery) {
    stage_guns(gallery);
    stage_health_bands(gallery);
    stage_phone(gallery);
}

} // namespace murk
