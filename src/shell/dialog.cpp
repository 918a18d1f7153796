#include "shell/dialog.hpp"

namespace murk {
namespace {

using SharedDialog = std::shared_ptr<const Dialog>;

class Dimmer final : public Object {
    void on_create() override { scale = 3; }
};

class Panel final : public Object {
public:
    explicit Panel(SharedDialog dialog) : dialog_{std::move(dialog)} {}

private:
    void on_create() override {
        state().questionask.take();
        scale = 0;
        if (dialog_->on_open) dialog_->on_open(*this);
        spawn(Kind::obj_makebackblack, {});
        for (const Answer& answer : dialog_->answers)
            spawn(answer.kind, position + answer.offset).scale = answer.scale;
        for (const Sound sound : dialog_->opening_sounds)
            play(sound);
    }

    void on_step() override {
        if (dialog_->retakes_lock_each_frame) state().questionask.take();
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
    void on_destroy() override {
        state().questionask.free_soon(world());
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

void add_dialog(Kinds& kinds, Dialog dialog) {
    const auto shared = std::make_shared<const Dialog>(std::move(dialog));
    kinds.add<Panel>(shared->kind, {.sprite = shared->picture, .depth = Depth::dialog}, shared);
    for (const Answer& answer : shared->answers)
        kinds.add<AnswerButton>(answer.kind, button_traits(answer.sprite, Depth::answer), shared, answer);
}

Dialog question(const Question& names, const QuestionStyle& style, Button::Action on_yes,
                Button::Action on_no) {
    return {.kind = names.kind,
            .picture = names.picture,
            .answers = {{names.yes, names.yes_picture, style.yes, std::move(on_yes), style.scale,
                         style.yes_mouse},
                        {names.no, names.no_picture, style.no, std::move(on_no), style.scale}},
            .opening_sounds = {style.opening_sounds.begin(), style.opening_sounds.end()},
            .retakes_lock_each_frame = style.retakes_lock_each_frame};
}

void add_dialog_companions(Kinds& kinds) {
    add_lock_releaser(kinds);
    kinds.add<Dimmer>(Kind::obj_makebackblack, {.sprite = Sprite::obj_makebackblack, .depth = Depth::dimmer});
}

} // namespace murk
