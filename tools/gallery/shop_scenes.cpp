/*
 * Shows the skin shop, the stat shop and the shop in the pause menu, each with its questions and
 * refusals, and ends with a sheet of every look in the poses it strikes. The shop scenes follow
 * one pattern: open a dialog, take the picture, dismiss it, and go on in the same Play. The pose
 * sheet is put together from sprites copied out of frames of real play, so it shows the figure as
 * the game places its layers.
 */
#include "gallery/scenes.hpp"
#include "player/figure/poses.hpp"
#include "player/guns/arsenal.hpp"
#include "shell/look.hpp"

#include <utility>

namespace murk {
namespace {

constexpr int settling_frames = 30;
// The sums are chosen so that some goods can be bought and others are too dear.
constexpr Saved regular{.firstgun = 1, .firstpause = 1, .zombiebucks = 90, .zombiecoins = 175};

/// Shoots what the button opens, and dismisses it.
void shoot_dialog(Gallery& gallery, const std::string& name, Play& play, Kind button, Kind dismissal) {
    gallery.shoot(name, play.click(button).run(settling_frames));
    play.click(dismissal).run(settling_frames);
}

void stage_skin_shop(Gallery& gallery) {
    Saved save = regular;
    // The skin worn is also marked as bought, together with skin 6, which is put on further down.
    save.playerskin = save.u_skin[1] = save.u_skin[6] = 1;
    Play play{save, Room::skinmenu};
    gallery.shoot("shop-skins", play.run(settling_frames));
    shoot_dialog(gallery, "shop-skins-question", play, Kind::obj_skin7, Kind::skin7_no);
    shoot_dialog(gallery, "shop-skins-too-dear", play, Kind::obj_skin3, Kind::nobones_ok);
    gallery.shoot("shop-skins-worn-on-menu",
                  play.click(Kind::obj_skin6_u).click(Kind::object107).run(settling_frames));

    Saved collector = regular;
    collector.u_skin.values.fill(1);
    collector.playerskin = 9;
    Play owner{collector, Room::skinmenu};
    gallery.shoot("shop-skins-all-bought", owner.run(settling_frames));
}

void stage_stats(Gallery& gallery) {
    // The 75 coins pay for the speed upgrade, and what is left is too little for the health
    // upgrade that is tried last.
    Play play{{.zombiecoins = 75, .statdamage = 1.5, .stathealth = 0.88, .statmagnet = 5}, Room::statslevel};
    gallery.shoot("shop-stats-question",
                  play.run(settling_frames).click(Kind::buyspeed25).run(settling_frames));
    gallery.shoot("shop-stats-upgraded", play.click(Kind::speed25_yes).run(5));
    shoot_dialog(gallery, "shop-stats-too-dear", play.run(settling_frames), Kind::buyhealth25,
                 Kind::moregold_ok);
}

void stage_pause_shop(Gallery& gallery) {
    Play open{regular, Room::PlayroomPC};
    gallery.shoot("shop-pause-open", open.run(200).click(Kind::pause).run(settling_frames));
    shoot_dialog(gallery, "shop-pause-gun", open, Kind::buyflame, Kind::flamebuy_no);
    shoot_dialog(gallery, "shop-pause-ammunition", open, Kind::buyammo, Kind::buyammo_no);
    shoot_dialog(gallery, "shop-pause-too-dear", open, Kind::buyroids, Kind::nobones_ok);

    // A second Play at a later level and score shows the shop closed, next to the open one above.
    Play closed{regular, Room::PlayroomPC};
    closed.state().level = 7;
    closed.state().levelscore = 12'000;
    gallery.shoot("shop-pause-closed", closed.click(Kind::pause).run(settling_frames));

    Play pacifist{regular, Room::PacifistPC};
    gallery.shoot("shop-pause-pacifism", pacifist.run(200).click(Kind::pause).run(settling_frames));
}

/// A look in each row and a pose in each column, each cut from a frame of real play.
class PoseSheet {
public:
    /// Plays on, and keeps each pose that the player strikes for the first time.
    void watch(Play& play, int look) {
        for (int frame = 0; frame < 60; ++frame) {
            const Instance& player = play.run().the(Kind::objplay_weapon);
            // The column is the sprite's place in the list of poses. A sprite that is not listed
            // gives the list's size, and the checked `at` below then throws instead of writing
            // past the end.
            const auto column = std::ranges::find(survivor_poses, player.sprite) - survivor_poses.begin();
            // The exchange marks the pose as seen and tells whether it already was, in one step.
            if (std::exchange(seen_.at(index_of(look)).at(index_of(column)), true)) continue;

            // Look 2 in pose 3 goes to x 65 + 140 * 3 = 485 and y 52 + 95 * 2 = 242.
            const Vec cell{65.0 + 140 * static_cast<double>(column), 52.0 + 95 * look};
            // Commands are drawn in the order they are added, so the body comes first and the
            // layers that lie on it follow.
            for (const Kind kind :
                 {Kind::objplay_weapon, Kind::hairfollow, Kind::skin_overlay, Kind::skin_spinner})
                play.world().each(kind, [&](const Instance& layer) {
                    if (layer.sprite == no_sprite) return;
                    // Taking off the player's position keeps each layer's offset from the body:
                    // hair 4 to the right of the player lands 4 to the right of the cell.
                    picture.commands.emplace_back(DrawSprite{
                        layer.sprite, cell + layer.position - player.position, static_cast<int>(layer.frame),
                        layer.scale, layer.angle, layer.tint, layer.alpha});
                });
        }
    }

    DrawList picture = blank_sheet(arena_size);

private:
    // One flag for each look and pose, all false at first.
    std::array<std::array<bool, survivor_poses.size()>, look_count> seen_{};
};

void stage_poses(Gallery& gallery) {
    constexpr Vec ahead{1700, 480};
    PoseSheet sheet;
    for (int look = 0; look < look_count; ++look) {
        Saved save = regular;
        save.playerskin = look;
        Play play{save, Room::PlayroomPC};
        play.destroy_all(Kind::levelgenerator1).point_at(ahead).run(settling_frames);
        for (const GunRow& row : every_gun()) {
            State& state = play.state();
            state.gun = row.gun;
            // A gun with a magazine is filled to its most, so that it can fire; `rounds` is a
            // pointer to the member of the state that counts them.
            if (row.magazine) state.*row.magazine->rounds = row.magazine->most;
            // Three stretches of 60 frames for each gun: at rest, with the trigger held, and after
            // it is let go.
            sheet.watch(play, look);
            sheet.watch(play.hold_at(ahead), look);
            sheet.watch(play.release_at(ahead), look);
        }
        // The same Play moves to the pacifism room last, and its poses join the same row.
        sheet.watch(play.enter(Room::PacifistPC).hold(Key::d).run(10), look);
    }
    // The sheet is not a frame of a world, so it goes to `take` directly and not through `shoot`.
    gallery.take("shop-skins-in-every-pose", sheet.picture);
}

} // namespace

void stage_shop_scenes(Gallery& gallery) {
    stage_skin_shop(gallery);
    stage_stats(gallery);
    stage_pause_shop(gallery);
    stage_poses(gallery);
}

} // namespace murk
