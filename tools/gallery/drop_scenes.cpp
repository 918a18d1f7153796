/*
 * Shows the drops: all of them laid out side by side, three power-ups at work, and each gun's drop
 * in use against a ring of walkers. The gun rows of the arsenal supply the gun drops, so a new row
 * with a drop appears in the layout and gets its own hit scene without a change here. Most scenes
 * remove the level generator and spawn the drop on the player, so that it is picked up at once and
 * no new wave disturbs the view.
 */
#include "gallery/scenes.hpp"
#include "player/guns/arsenal.hpp"

namespace murk {
namespace {

constexpr Saved veteran{.finishtutorial = 1, .firstgame = 2, .firstgun = 1, .firstpause = 1};

/// No Escape with no waves to come, and `drop` just taken.
void take_in_calm(Play& play, Kind drop) {
    // The player's place is looked up at the time of the call, so any movement of the player must
    // come before it.
    play.destroy_all(Kind::levelgenerator1);
    play.spawn(drop, play.the(Kind::objplay_weapon).position);
}

void gather_walkers(Play& play) {
    // Steps of 15 degrees take the 24 walkers once round the player, at radii of 300 and 360 in
    // turn, stretched to 1.5 across and 0.9 down. Walker 0 thus stands at 853 + 300 * 1.5 = 1303,
    // 430.
    for (int walker = 0; walker < 24; ++walker)
        play.spawn(Kind::zombiewalker,
                   Vec{853, 430} + along(walker * 15, 300 + 60 * (walker % 2)) * Scale{1.5, 0.9});
}

/// Each gun's drop, from its row, then the others, in two rows.
void stage_all_drops(Gallery& gallery) {
    std::vector<Kind> drops;
    for (const GunRow& row : every_gun())
        if (row.drop) drops.push_back(row.drop->kind);
    drops.insert(drops.end(),
                 {Kind::objammodrop, Kind::objmoneydrop, Kind::objnukedrop, Kind::objroidsdrop,
                  Kind::objspeeddrop, Kind::objbonedrop, Kind::objbonedrop2, Kind::objbonedrop3});
    // Rounding up puts the odd drop in the upper row: 15 drops make 8 columns, with 8 above and 7
    // below.
    const std::size_t columns = (drops.size() + 1) / 2;
    // The eight drops added above guarantee at least four columns, so the divisor is never zero.
    // With 8 columns the spacing is 1150 / 7, about 164, and the row runs from x 280 to 1430.
    const double spacing = 1150.0 / static_cast<double>(columns - 1);
    Play play{veteran, Room::PlayroomPC};
    play.destroy_all(Kind::levelgenerator1);
    for (std::size_t place = 0; place < drops.size(); ++place)
        play.spawn(drops[place],
                   {280 + spacing * static_cast<double>(place % columns), place < columns ? 230.0 : 680.0});
    gallery.shoot("drops", play.run(40));
}

void stage_steroids(Gallery& gallery) {
    Play play{veteran, Room::PlayroomPC};
    take_in_calm(play, Kind::objroidsdrop);
    gallery.shoot("power-up-steroids", play.run(9));
}

void stage_super_speed(Gallery& gallery) {
    Play play{veteran, Room::PlayroomPC};
    take_in_calm(play, Kind::objspeeddrop);
    gallery.shoot("power-up-speed", play.point_at({1600, 300}).hold(Key::d).run(30));
}

void stage_nuke(Gallery& gallery) {
    Play play{veteran, Room::PlayroomPC};
    gather_walkers(play);
    take_in_calm(play, Kind::objnukedrop);
    gallery.shoot("power-up-nuke-flash", play.run(10));
    // This is the same blast 60 frames on, so 70 frames after the drop was spawned.
    gallery.shoot("power-up-nuke-fallout", play.run(60));
}

/// Each gun's drop taken amid the walkers, shot the moment its fire first scores.
void stage_hits(Gallery& gallery) {
    for (const GunRow& row : every_gun()) {
        if (!row.drop) continue;
        Play play{veteran, Room::PlayroomPC};
        gather_walkers(play);
        take_in_calm(play, row.drop->kind);
        // The aim is almost exactly at walker 0 of the ring. Waiting for the score, and not for a
        // frame count, suits slow and fast guns alike.
        play.hold_at({1300, 430}).run_until([&] { return play.state().levelscore > 0; });
        gallery.shoot("hits-" + std::string{kind_names()[index_of(row.rules.projectile)]}, play.run());
    }
}

} // namespace

void stage_drop_scenes(Gallery& gallery) {
    stage_all_drops(gallery);
    stage_steroids(gallery);
    stage_super_speed(gallery);
    stage_nuke(gallery);
    stage_hits(gallery);
}

} // namespace murk
