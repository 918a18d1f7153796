/*
 * Defines the questions that quit the game, delete progress, leave a run or restart it, with the
 * listener that opens the first of them. Each is a panel with a yes and a no, built from a
 * Question, a style and handlers. The lock questionask keeps the listener from asking while it is
 * held. Steps that change the room wait a frame after the answer.
 */
#include "shell/questions.hpp"
#include "shell/dialog.hpp"
#include "shell/kinds.hpp"

namespace murk {
namespace {

class ExitListener final : public Object {
    void on_input() override {
        if (input().key(Key::escape).held) ask();
    }

    void on_step() override {
        if (input().pad(PadButton::start).pressed) ask();
    }

    // Takes back the lent cursor once the question is gone, however it was answered. A cursor that
    // the room already had is never put in the handle, and so stays.
    void on_end_step() override {
        if (!exists(Kind::ques_exitgame)) lent_cursor_.destroy();
    }

    void ask() {
        // Escape counts for as long as it is held down, so without this check one long press would
        // ask again and again.
        if (state().questionask.is_held()) return;
        spawn(Kind::ques_exitgame, world().room_size() / 2);
        // The shooting range has no cursor of its own, and without one a gamepad could not answer.
        if (on_windows() && !exists(Kind::crosshair_menu)) lent_cursor_ = Handle{spawn(Kind::crosshair_menu)};
    }

    Handle<> lent_cursor_;
};

void quit(Button& yes) {
    yes.world().end_game();
}

// The order matters: the erased save is read back into the shared state before that state is
// written. Without readvars, writevars would put the old progress straight back into the file.
void delete_progress(Button& yes) {
    yes.world().game().save_file.erase();
    yes.readvars();
    yes.writevars();
    yes.in_next_frame([](Button& later) { later.go_to(Room::mainroom); });
}

void leave_run(Button& yes) {
    yes.spawn(Kind::flashmenys, {});
    yes.play(Sound::menuegunshotsnd);
    yes.in_next_frame([](Button& later) {
        later.ports().window.flush_textures();
        // With firstgame at 1 the way out leads to rtut_ded, and with any other value to the menu.
        later.go_to(later.state().firstgame == 1 ? Room::rtut_ded : Room::menuroom);
    });
}

void restart_run(Button& yes) {
    yes.ports().window.flush_textures();
    yes.in_next_frame([](Button& later) { later.world().restart_room(); });
}

// Takes the lock before closing the dialog. The two menu questions pass no handler for their no,
// so this applies only to the questions of a run.
void stay_in_run(Button& no) {
    no.state().questionask.take();
    close_dialog(no);
}

constexpr Sound menu_opening_sounds[]{Sound::menuswish};
constexpr QuestionStyle menu_question{.yes = {-90, 15},
                                      .no = {90, 15},
                                      .scale = 0.75,
                                      .opening_sounds = menu_opening_sounds,
                                      .retakes_lock_each_frame = true};
constexpr QuestionStyle leave_question{.yes = {-119, 26}, .no = {128, 26}};
// Copied from the leave question with one change, so the answers of both stay in the same places.
constexpr QuestionStyle restart_question = [] {
    QuestionStyle style = leave_question;
    style.yes_mouse = Mouse::release;
    return style;
}();

} // namespace

void ask_to_restart(Button& button) {
    button.spawn(Kind::ques_restartme, run_question_place);
}

void ask_to_leave(Button& button) {
    button.spawn(Kind::mainmenu_move, run_question_place);
}

void add_questions(Kinds& kinds) {
    kinds.add<ExitListener>(Kind::exitgame, {});
    add_dialog(kinds,
               question({Kind::ques_exitgame, Sprite::ques_exitgame, Kind::exitgame_yes, Kind::exitgame_no},
                        menu_question, quit));
    add_dialog(kinds, question({Kind::ques_delete, Sprite::ques_delete, Kind::delete_yes, Kind::delete_no},
                               menu_question, delete_progress));
    add_dialog(kinds,
               question({Kind::mainmenu_move, Sprite::mainmenu_move, Kind::mainmenu_yes, Kind::mainmenu_no},
                        leave_question, leave_run, stay_in_run));
    add_dialog(kinds, question({Kind::ques_restartme, Sprite::ques_restartme, Kind::restartme_yes,
                                Kind::restartme_no},
                               restart_question, restart_run, stay_in_run));
}

} // namespace murk
