/*
 * Defines the buttons that follow a death: the bar with restart, menu and high score, and the
 * submit buttons tied to one mode. The bar's submit button takes the mode from its room and either
 * opens the name entry on the spot or goes through system dialogs. The tied buttons use the same
 * dialog path, but choose the next room by `firstgame`.
 */
#include "runend/kinds.hpp"
#include "runend/submission.hpp"
#include "shell/dialog.hpp"
#include "shell/questions.hpp"

namespace murk {
namespace {

constexpr ButtonRule bar_rule(Lock lock) {
    return {.pad = Pad::released_or_a_held, .lock = lock, .mouse_delay = 4, .pad_delay = 1};
}

class ButtonBar final : public Object {
    void on_create() override {
        // Frees the question lock, as a lock still held would make submit() below return without
        // doing anything.
        state().questionask.free();
        scale = 1.75;
        spawn(Kind::dead_restart, position + Vec{40, 20});
        spawn(Kind::dead_mainmenu, position + Vec{380, 20});
        spawn(Kind::dead_highscore, position + Vec{205, 20});
    }
};

/// Phones ask the name and tell the outcome with the system's own dialogs.
void submit_by_prompt(Object& button, const Board& board, std::string_view ios_leaderboard,
                      std::optional<Room> next_room) {
    const std::string leaderboard = button.device() == Device::android
                                        ? button.setting(board.android_leaderboard)
                                        : std::string{ios_leaderboard};
    button.ports().games_service.post_score(leaderboard, button.state().score);
    // submit_score() is passed no name, so the answer has to be in the state before the call.
    button.state().playername = button.ports().dialogs.prompt("What is your playername?", "Player");
    // The outcome is handled through the submission that is passed in, not through the button, and
    // `next_room` is captured by copy, so nothing here relies on this function's locals still
    // existing.
    submit_score(button, board, [next_room](Object& submission, bool was_accepted) {
        submission.ports().dialogs.tell(was_accepted ? "Score Submitted!"
                                                     : "The score could not be submitted.");
        // Reached after a refusal too: the player moves on either way.
        if (next_room) submission.go_to(*next_room);
    });
}

void submit(Button& button) {
    button.ports().games_service.log_in();
    const auto mode = mode_of(button.room());
    // A held lock means that a question is open. A room without a mode has no board to submit to.
    if (button.state().questionask.is_held() || !mode) return;

    const Board& board = board_of(*mode);
    // Only the Windows play room of the mode gets the name entry; the mode's other rooms use the
    // prompt.
    if (button.room() == play_room(*mode, Device::windows)) {
        button.spawn(Kind::leaderboard_PC, submission_place);
    } else {
        button.ports().games_service.log_in();
        submit_by_prompt(button, board, board.ios_leaderboard, board.room);
    }
}

/// A submit button that is tied to one mode, wherever it stands.
struct ModeButton {
    Kind kind;
    Mode mode;
    // Initialised from `mode`, which must therefore stay declared before it.
    std::string_view ios_leaderboard = board_of(mode).ios_leaderboard;
    bool logs_in = false;

    void operator()(Button& button) const {
        // One submission at a time: a second click while one exists does nothing.
        if (button.exists(Kind::score_submission)) return;
        if (logs_in) button.ports().games_service.log_in();

        // At `firstgame` 0 the death note comes next, at 1 the mode's board. With any other value
        // it stays empty and the room does not change.
        std::optional<Room> next_room;
        if (button.state().firstgame == 0) next_room = Room::rtut_ded;
        if (button.state().firstgame == 1) next_room = board_of(mode).room;
        submit_by_prompt(button, board_of(mode), ios_leaderboard, next_room);
    }
};

constexpr ModeButton mode_buttons[]{
    {Kind::finishclickhighscore, Mode::no_escape, "Murkvandel HighScore", true},
    {Kind::hsfinishclick_cornered, Mode::cornered},
    {Kind::finishclickpacifistscore, Mode::pacifism},
};

} // namespace

void add_death_buttons(Kinds& kinds) {
    for (const Kind bar : {Kind::finaloptionsobj, Kind::finaloptionsobj_2, Kind::finaloptionsobjpacive})
        kinds.add<ButtonBar>(bar, {.sprite = Sprite::death_bar, .depth = Depth::panel});

    kinds.add<Button>(Kind::dead_restart, button_traits(Sprite::dead_restart),
                      bar_rule(Lock::at_click_and_action), ask_to_restart);
    kinds.add<Button>(Kind::dead_mainmenu, button_traits(Sprite::dead_mainmenu),
                      bar_rule(Lock::at_click_and_action), ask_to_leave);
    kinds.add<Button>(Kind::dead_highscore, button_traits(Sprite::dead_highscore), bar_rule(Lock::at_click),
                      submit);

    for (const ModeButton& button : mode_buttons)
        kinds.add<Button>(button.kind, button_traits(Sprite::dead_highscore),
                          ButtonRule{.pad = Pad::none, .lock = Lock::ignored}, button);
}

} // namespace murk
