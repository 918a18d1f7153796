#pragma once

#include "catalog/kind.hpp"
#include "catalog/sprite.hpp"
#include "shell/given.hpp"

namespace murk {

/// The names that make up a question: its panel and its two answers.
struct Question {
    Given<Kind> kind;
    Given<Sprite> picture;
    Given<Kind> yes;
    Given<Kind> no;
    Sprite yes_picture = Sprite::answer_yes;
    Sprite no_picture = Sprite::answer_no;
};

} // namespace murk
