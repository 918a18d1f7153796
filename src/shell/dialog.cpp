/*
 * Builds dialogs from a description: a panel, its answer buttons and a dimmer. Creating the
 * panel's kind spawns the rest; destroying an answer takes it all down again, so an action closes
 * the dialog simply by destroying its button. Panel and answers share one constant description.
 */
#include "shell/dialog.hpp"

namespace murk {
namespace {

using SharedDialog = std::shared_ptr<const Dialog>;

class LockReleaser final : public Object {
public:
    enum Alarm { release };

private:
    void on_create() override { state().questionask = false; }
    void on_alarm(int /*release*/) override { state().questionask = false; }
};

class Dimmer final : public Object {
    void on_create() override { scale = 3; }
};

class Panel final : public Object {
public:
    explicit Panel(SharedDialog dialog) : dialog_{std::move(dialog)} {}

private:
    void on_create() override {
        state().questionask = true;
        scale = 0;
        if (dialog_->on_open) dialog_->on_open(*this);
        spawn(Kind::obj_makebackblack, {});
        for (const Answer& answer : dialog_->answers)
            spawn(answer.kind, position + answer.offset).scale = answer.scale;
        for (const Sound sound : dialog_->opening_sounds)
            play(sound);
    }

    void on_step() override {
        if (dialog_->retakes_lock_each_frame) state().questionask = true;
        // Grows from 0 to full size in ten frames. Sums of 0.1 are not exact, so the limit of 0.99
        // keeps a total just under 1 from adding an eleventh step.
        if (below(scale.y, 0.99)) scale += 0.1;
    }

    SharedDialog dialog_;
};

class AnswerButton final : public Button {
public:
    AnswerButton(SharedDialog dialog, const Answer& answer)
        : Button{{.mouse = answer.mouse, .pad = Pad::pressed, .lock = Lock::ignored}, answer.action},
          dialog_{std::move(dialog)} {}

private:
    // Runs for whichever answer is destroyed, and removes the others and the panel with it.
    void on_destroy() override {
        release_lock_soon(*this);
        for (const Answer& answer : dialog_->answers)
            destroy_all(answer.kind);
        destroy_all(dialog_->kind);
        if (!dialog_->leaves_dimmer) destroy_all(Kind::obj_makebackblack);
    }

    SharedDialog dialog_;
};

} // namespace

void close_dialog(Button& answer) {
    answer.play(Sound::s_pistolshot);
    answer.play(Sound::menuswish);
    answer.destroy();
}

// Only releasers present in the room are armed, so submit_name can keep the lock taken by
// destroying them.
void release_lock_soon(Object& from) {
    constexpr int lock_release_delay = 30;
    from.arm_all(Kind::buttonreset, LockReleaser::release, lock_release_delay);
}

void add_dialog(Kinds& kinds, Dialog dialog) {
    // Shared ownership keeps the description alive for panels and answers made long after this
    // call returns.
    const auto shared = std::make_shared<const Dialog>(std::move(dialog));
    kinds.add<Panel>(shared->kind, {.sprite = shared->picture, .depth = Depth::dialog}, shared);
    for (const Answer& answer : shared->answers)
        kinds.add<AnswerButton>(answer.kind, button_traits(answer.sprite, Depth::answer), shared, answer);
}

void add_dialog_companions(Kinds& kinds) {
    kinds.add<LockReleaser>(Kind::buttonreset, {});
    kinds.add<Dimmer>(Kind::obj_makebackblack, {.sprite = Sprite::obj_makebackblack, .depth = Depth::dimmer});
}

} // namespace murk
