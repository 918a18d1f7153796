// On Windows the name is typed into a panel of the game's own.

#include "platform/frame/utf8.hpp"
#include "runend/kinds.hpp"
#include "runend/submission.hpp"
#include "shell/dialog.hpp"

namespace murk {
namespace {

// Shared by the prompt and the field, so the typed name gets the same font, colour and width as
// the words it replaces.
void draw_in_field(Canvas& canvas, Vec at, std::string text) {
    constexpr double field_width = 530;
    canvas.pen = {Font::name_entry, Align::centre, colours::black};
    canvas.text(at, std::move(text), field_width);
}

class TypingPrompt final : public Object {
    enum Alarm { blink };
    static constexpr int blink_frames = 20;

    void on_create() override { arm(blink, blink_frames); }

    // The alarm arms itself again each time, so visibility switches every 20 frames and a full
    // blink takes 40.
    void on_alarm(int /*blink*/) override {
        visible = !visible;
        arm(blink, blink_frames);
    }

    void on_input() override {
        if (input().any_key_pressed() || !input().typed().empty()) destroy();
    }

    void on_draw(Canvas& canvas) override { draw_in_field(canvas, position, "start typing"); }
};

class NameField final : public Object {
public:
    [[nodiscard]] const std::string& text() const { return text_; }

private:
    void on_create() override { spawn(Kind::starttypingg); }

    void on_input() override {
        constexpr int key_sound_priority = 1;
        if (input().any_key_pressed())
            play(random().pick({Sound::shothit_1, Sound::shothit_2, Sound::shothit_3}), key_sound_priority);
    }

    void on_step() override {
        constexpr std::size_t longest_name = 12;
        // The cut comes last, so a step ends with at most 12 characters: 11 held and 3 typed make
        // 14, cut to 12. With backspace in the same frame, the last typed character goes first,
        // leaving 13, then 12.
        text_ += input().typed();
        if (input().key(Key::backspace).pressed) erase_last_character(text_);
        // A string is resized in bytes, and a UTF-8 character can take several, hence the size of
        // the first 12 characters and not 12 itself.
        text_.resize(first_characters(text_, longest_name).size());
    }

    void on_draw(Canvas& canvas) override { draw_in_field(canvas, position, text_); }

    std::string text_;
};

/// Says how the submission went, and leads on to the board.
class Verdict final : public Object {
public:
    // One class serves both outcomes: the kinds added below differ in their picture and in this
    // sound.
    explicit Verdict(Sound sound) : sound_{sound} {}

private:
    enum Alarm { leave };

    void on_create() override {
        // Submission::finish frees the lock just before it reports, so it is taken again here for
        // the wait until the room changes.
        state().questionask.take();
        for (const Sound sound : {Sound::s_pistolshot, sound_, Sound::menuswish})
            play(sound);
        arm(leave, 100);
    }

    void on_alarm(int /*leave*/) override {
        play(Sound::menuegunshotsnd);
        if (const auto mode = mode_of(room())) go_to(board_of(*mode).room);
    }

    Sound sound_;
};

// Destroying the button closes the panel through AnswerButton::on_destroy. The name field is not
// one of the dialog's answers, so it is still there to be read afterwards.
void submit_name(Button& button) {
    button.destroy();
    const auto mode = mode_of(button.room());
    // In a room without a mode there is no board to send to, and the click only closes the panel.
    if (!mode) return;

    // The lock now stays taken until the board room, so that the score cannot be sent twice.
    button.destroy_all(Kind::buttonreset);
    button.state().playername = button.the<NameField>(Kind::typing_leader).text();
    // The outcome may come seconds later, when the button is gone, so the callback captures
    // nothing and spawns from the submission it is handed.
    submit_score(button, board_of(*mode), [](Object& submission, bool was_accepted) {
        submission.spawn(was_accepted ? Kind::obj_subs : Kind::submission_failure);
    });
}

} // namespace

// The dimmer is left in place so that it still lies behind the verdict once the panel has gone.
void add_name_entry(Kinds& kinds) {
    add_dialog(kinds, {.kind = Kind::leaderboard_PC,
                       .picture = Sprite::leaderboard_PC,
                       .answers = {{Kind::submitscores, Sprite::submitscores, {0, 118}, submit_name}},
                       .on_open = [](Object& panel) { panel.spawn(Kind::typing_leader); },
                       .retakes_lock_each_frame = true,
                       .leaves_dimmer = true});
    kinds.add<NameField>(Kind::typing_leader, {.depth = Depth::answer});
    kinds.add<TypingPrompt>(Kind::starttypingg, {.depth = Depth::answer});
    kinds.add<Verdict>(Kind::obj_subs, {.sprite = Sprite::obj_subs, .depth = Depth::answer}, Sound::pickupsf);
    kinds.add<Verdict>(Kind::submission_failure,
                       {.sprite = Sprite::submission_failure, .depth = Depth::answer}, Sound::snd_zombie1);
}

} // namespace murk
