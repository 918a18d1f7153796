#pragma once

#include "shell/button.hpp"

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

/// Frees the dialog lock a little later, so that the release of the click that closed a dialog
/// cannot act on the button beneath it.
void release_lock_soon(Object& from);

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
    std::function<void(Object&)> on_open;
    bool retakes_lock_each_frame = false;
    bool leaves_dimmer = false;
};

/// Defines the dialog's kind and those of its answers.
void add_dialog(Kinds& kinds, Dialog dialog);

/// The dimmer and the lock's releaser, which all dialogs share.
void add_dialog_companions(Kinds& kinds);

} // namespace murk
