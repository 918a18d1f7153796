/*
 * Goes through the screens around the game: the logo and title, the menu questions and notices,
 * the pause menu, and refusals for want of bones or stock. Each click is followed by a fixed wait
 * before the picture or the next click, because what it opens needs time to settle. A question
 * left open would stand in the way of the next one, so scenes that go on in the same Play dismiss
 * it first.
 */
#include "gallery/scenes.hpp"

namespace murk {
namespace {

// The frames allowed for a screen or dialog to come to rest, both before a click and after it.
constexpr int settling_frames = 30;

void stage_start_up(Gallery& gallery) {
    Play play{{}, Room::roomquobrix_new};
    gallery.shoot("logo-rising", play.run(85));
    gallery.shoot("logo-risen", play.run(60));
    // The lightning is awaited by its object, so this picture is taken in the very frame in which
    // it is found.
    play.run_until([&] { return play.exists(Kind::lightning_obj); });
    gallery.shoot("title-lightning", play);
    gallery.shoot("title-rain", play.run(60));
}

void stage_menu_dialogs(Gallery& gallery) {
    // Each call has a Play of its own, so no dialog has to be closed before the next is opened.
    const auto open = [&](const std::string& name, const Saved& save, Room room, Kind opener) {
        Play play{save, room};
        gallery.shoot(name, play.run(settling_frames).click(opener).run(settling_frames));
    };
    open("question-delete", {}, Room::optionsroom, Kind::clickinidelete);
    // The same button gives two results: with 175 coins it asks whether to buy, and with none it
    // says that the mode is too dear.
    open("question-buy-cornered", {.zombiecoins = 175}, Room::levelselectings, Kind::picklevel2);
    open("notice-cornered-too-dear", {}, Room::levelselectings, Kind::picklevel2);
    open("options-switched-off", {}, Room::optionsroom, Kind::obj_soundcontrl);

    Play menu{{}, Room::menuroom};
    gallery.shoot("question-quit", menu.tap(Key::escape).run(settling_frames));
    // With the mode already bought in the save, the pick screen is shown as it stands, without a
    // click.
    Play pick{{.corneredyes = 1}, Room::levelselectings};
    gallery.shoot("mode-pick-unlocked", pick.run(settling_frames));
}

void stage_pause(Gallery& gallery) {
    Play play{{.firstgun = 1, .firstpause = 1, .zombiebucks = 80, .zombiecoins = 175}, Room::PlayroomPC};
    gallery.shoot("pause", play.run(300).click(Kind::pause).run(settling_frames));
    gallery.shoot("question-restart", play.click(Kind::pause_restartlevel).run(settling_frames));
    // The restart question is declined and given time to go, so that the click on the main menu
    // button meets the pause menu again.
    play.click(Kind::restartme_no).run(settling_frames);
    gallery.shoot("question-main-menu", play.click(Kind::pause_mainmenu).run(settling_frames));
}

void stage_notices(Gallery& gallery) {
    Play closed{{.firstgun = 1, .firstpause = 1, .zombiebucks = 80}, Room::PlayroomPC};
    // Level and score are raised directly, which stands for the long run it would take to get
    // there; both are set before the pause opens.
    closed.state().level = 7;
    closed.state().levelscore = 12'000;
    closed.click(Kind::pause).run(settling_frames).click(Kind::obj_nobuy);
    gallery.shoot("notice-nothing-for-sale", closed.run(settling_frames));

    // Here 40 bones are too few for the trade, so the click brings the notice in place of the
    // question.
    Play poor{{.zombiebucks = 40}, Room::slotsroom_PC};
    poor.run(settling_frames).click(Kind::clicktotrade_bones);
    gallery.shoot("notice-too-few-bones", poor.run(settling_frames));
}

} // namespace

void stage_shell_scenes(Gallery& gallery) {
    stage_start_up(gallery);
    stage_menu_dialogs(gallery);
    stage_pause(gallery);
    stage_notices(gallery);
}

} // namespace murk
