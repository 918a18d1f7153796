#pragma once

#include "shell/dialog.hpp"

namespace murk {

/// The names that make up one purchase question.
struct Question {
    Kind kind;
    Sprite picture;
    Kind yes;
    Kind no;
};

/// With its answers one above the other, to the right of the ware.
[[nodiscard]] inline Dialog purchase_dialog(const Question& question, Button::Action on_yes) {
    return {.kind = question.kind,
            .picture = question.picture,
            .answers = {{question.yes, Sprite::answer_yes, upper_answer, std::move(on_yes)},
                        {question.no, Sprite::answer_no, lower_answer}}};
}

} // namespace murk
