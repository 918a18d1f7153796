#pragma once

#include "catalog/kind.hpp"
#include "catalog/sprite.hpp"

namespace murk {

/// The names that make up a question: its panel and its two answers.
struct Question {
    Kind kind;
    Sprite picture;
    Kind yes;
    Kind no;
    Sprite yes_picture = Sprite::answer_yes;
    Sprite no_picture = Sprite::answer_no;
};

} // namespace murk
