#pragma once

#include "shell/button.hpp"
#include "shell/question.hpp"

#include <span>

namespace murk {

inline constexpr Vec menu_centre{640, 360};
/// Where the pause and the death screen ask their questions.
inline constexpr Vec run_question_place{857, 480};

// Where the answers stand on a panel that has its picture to the left: one above the other, or one alone.
inline constexpr Vec upper_answer{118, -18};
inline constexpr Vec lower_answer{118, 64};
inline constexpr Vec only_answer{118, 18};

/// A no or an OK: plays the closing sounds and removes the button, and with it the whole dialog.
void close_dialog(Button& answer);

struct Answer {
    Kind kind;
    Sprite sprite;
    Vec offset; ///< From the dialog.
    /// An action that destroys its button closes the dialog; otherwise it stays until the room ends.
    Button::Action action = close_dialog;
    double scale = 1;
    Mouse mouse = Mouse::press;
};

/// A question or notice: a panel whose picture carries the wording, its answers and the dimmer.
/// Creating its kind opens it and takes the dialog lock.
struct Dialog {
    Kind kind;
    Sprite picture;
    std::vector<Answer> answers;
    std::vector<Sound> opening_sounds{Sound::s_pistolshot, Sound::menuswish};
    /// Runs on the panel as it opens, before its companions are made.
    std::function<void(Object&)> on_open{};
    bool retakes_lock_each_frame = false;
    bool leaves_dimmer = false;
};

/// Defines the dialog's kind and those of its answers.
void add_dialog(Kinds& kinds, Dialog dialog);

inline constexpr Sound usual_opening_sounds[]{Sound::s_pistolshot, Sound::menuswish};

/// How a family of questions looks and behaves: where its answers stand from the panel, how large they
/// are, what the yes waits for, and what is heard as it opens.
struct QuestionStyle {
    Vec yes;
    Vec no;
    double scale = 1;
    Mouse yes_mouse = Mouse::press;
    std::span<const Sound> opening_sounds = usual_opening_sounds;
    bool retakes_lock_each_frame = false;
};

/// Beside what is for sale: the yes above the no.
inline constexpr QuestionStyle purchase_question{.yes = upper_answer, .no = lower_answer};

/// The one way to build a question. Its no, unless it is given an action, only closes it.
[[nodiscard]] Dialog question(const Question& names, const QuestionStyle& style, Button::Action on_yes,
                              Button::Action on_no = close_dialog);

/// The dimmer and the lock's releaser, which all dialogs share.
void add_dialog_companions(Kinds& kinds);

} // namespace murk
