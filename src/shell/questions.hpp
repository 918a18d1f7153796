#pragma once

namespace murk {

class Button;

// The ways out of a run, which the pause and the death screen both offer.
void ask_to_restart(Button& button);
void ask_to_leave(Button& button);

} // namespace murk
