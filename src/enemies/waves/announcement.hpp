#pragma once

namespace murk {

class Object;

/// Sends the banner across the arena and sets the sirens going.
void announce_wave(Object& generator);

} // namespace murk
