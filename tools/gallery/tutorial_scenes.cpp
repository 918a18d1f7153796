/*
 * Stages the shooting range, its notes and its hints as pictures for the gallery. Each scene
 * builds a Play of its own, brings the game to a fixed point and hands it to shoot under a name.
 * Within a scene the steps build on one another, so changing one can alter the pictures after it.
 */
#include "gallery/scenes.hpp"
#include "harness/autopilot.hpp"
#include "shell/mode.hpp"

namespace murk {
namespace {

struct Lesson {
    const char* name;
    Kind banner;
    int frames = 45; ///< From the banner's creation to the picture.
};

constexpr Lesson lessons[]{
    {"1-welcome", Kind::tut_tutorial},   {"2-controls", Kind::tut_control1},
    {"3-controls", Kind::tut_control2},  {"4-doors", Kind::tut_doors},
    {"5-pistol", Kind::tut_pistol, 70},  {"6-rifle", Kind::tut_assault},
    {"7-flamethrower", Kind::tut_flame}, {"8-power-ups", Kind::tut_powerup, 35},
    {"9-zombies", Kind::tut_zomb, 110},
};

void stage_lessons(Gallery& gallery, const std::string& suffix, Device device, Hands hands) {
    Play play{{}, tutorial_room(device), {.device = device}};
    Autopilot pilot{play, hands};
    pilot.errand = play.the(Kind::objplay_weapon).position; // Clear of the first banners.
    for (const Lesson& lesson : lessons) {
        // The banners must come in the order of the table: play_until throws if this one is not
        // there within 5000 frames.
        pilot.play_until([&] { return play.exists(lesson.banner); }, 5000);
        for (int frame = 0; frame < lesson.frames; ++frame)
            pilot.play_frame();
        gallery.shoot(std::string{"tutorial-"} + lesson.name + suffix, play);
        // Until the doors lesson the errand holds the pilot at the starting place. Without one,
        // Autopilot::destination leads it to the doors, and then to whatever lies about.
        if (lesson.banner == Kind::tut_doors) pilot.errand.reset();
    }
}

void stage_exit_question(Gallery& gallery) {
    Play play{{}, Room::tutPC};
    gallery.shoot("tutorial-exit-question", play.plug_pad().run(200).tap(PadButton::start).run(20));
}

void stage_notes(Gallery& gallery) {
    Play play{{}, Room::room_tut_finish};
    // Clicks the note away only after its picture, so that the next call starts from what follows
    // it.
    const auto read = [&](const std::string& name) {
        gallery.shoot("tutorial-note-" + name, play.run(110));
        play.click(Kind::tut_next);
    };
    read("1-well-done");
    read("2-upgrades");
    gallery.shoot("tutorial-hint-upgrade", play.run(45));
    play.click(Kind::buyhealth25).click(Kind::health25_yes);
    read("3-first-upgrade");
    read("4-money");
    read("5-pause");
    play.enter(Room::rtut_ded);
    read("6-death");
    read("7-records");
}

void stage_hints(Gallery& gallery) {
    Play play{{.finishtutorial = 1}, Room::menuroom};
    gallery.shoot("tutorial-hint-play", play.run(45));
    gallery.shoot("tutorial-hint-pause", play.enter(Room::PlayroomPC).run(60));
    gallery.shoot("tutorial-hint-rifle", play.click(Kind::pause).run(60));
}

} // namespace

void stage_tutorial_scenes(Gallery& gallery) {
    stage_lessons(gallery, "-windows", Device::windows, Hands::mouse_and_keys);
    stage_lessons(gallery, "-phone", Device::android, Hands::touch);
    stage_exit_question(gallery);
    stage_notes(gallery);
    stage_hints(gallery);
}

} // namespace murk
