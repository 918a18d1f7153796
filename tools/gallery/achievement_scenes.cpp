/*
 * Stages the achievement badge during a run and in the menu, then the achievements page at three
 * degrees of completion. Each Play starts from a hand-written save, is driven by clicks and
 * counted frames, and is passed to the gallery while it goes on. Frame counts add up within one
 * Play, so changing an early count shifts the pictures after it.
 */
#include "gallery/scenes.hpp"

namespace murk {
namespace {

void stage_badge_in_play(Gallery& gallery) {
    Play play{{.firstgame = 2, .firstgun = 1, .firstpause = 1, .deadzombie = 99}, Room::PlayroomPC};
    play.state().level = 3;
    play.state().ach[1] = 1;
    play.the(Kind::objplay_weapon).position = {1150, 700};
    play.run(200);
    // The count goes from 99 to 100 only after 200 frames of play, so the frames below are counted
    // from the moment it reaches the round figure.
    ++play.state().deadzombie;

    // Each number counts from the previous picture: the four are taken 8, 30, 100 and 168 frames
    // after the count changes.
    constexpr std::pair<const char*, int> moments[]{
        {"entering", 8}, {"whole", 22}, {"alone", 70}, {"leaving", 68}};
    for (const auto& [moment, frames_later] : moments) {
        // Health is refilled before each stretch, so damage does not add up over the 168 frames.
        play.state().health = 100;
        gallery.shoot(std::string{"achievements-badge-"} + moment, play.run(frames_later));
    }
}

void stage_badge_in_menu(Gallery& gallery) {
    Play play{{.zombiecoins = 150}, Room::levelselectings, {.device = Device::ios}};
    play.click(Kind::picklevel2).click(Kind::buycornered_yes).run(30);
    gallery.shoot("achievements-badge-in-menu", play);
}

void stage_page(Gallery& gallery) {
    Play newcomer{{}, Room::achiev_1};
    gallery.shoot("achievements-page-empty", newcomer.point_at({1180, 560}).run(2));

    Saved save{.achxp = 68'500};
    for (const int number : {1, 2, 3, 7, 10, 13, 14, 20})
        save.ach[number] = 1;
    Play regular{save, Room::achiev_1};
    gallery.shoot("achievements-page-begun", regular.point_at(regular.place_of(Kind::obj_ach9)).run(2));

    // The save keeps its 68'500 points from the page before; only the achievement flags change.
    save.ach.values.fill(1);
    Play master{save, Room::achiev_1, {.device = Device::ios}};
    gallery.shoot("achievements-page-full", master.click(Kind::obj_ach21).run(10));
}

} // namespace

void stage_achievement_scenes(Gallery& gallery) {
    stage_badge_in_play(gallery);
    stage_badge_in_menu(gallery);
    stage_page(gallery);
}

} // namespace murk
