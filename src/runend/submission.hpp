#pragma once

#include "runend/board.hpp"
#include "shell/object.hpp"

#include <functional>

namespace murk {

/// Where the name panel stands, and then the word on how the submission went.
inline constexpr Vec submission_place = arena_size / 2;

using SubmissionOutcome = std::function<void(Object& submission, bool was_accepted)>;

/// Sends `playername` and `score` to the board, and holds the dialog lock until the outcome is known:
/// five seconds at the most.
void submit_score(Object& from, const Board& board, SubmissionOutcome then);

} // namespace murk
