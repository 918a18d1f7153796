#pragma once

namespace murk {

class Object;

/// Sends the banner across the arena and sets the sirens going.
void announce_wave(const Object& generator);

} // namespace murk
