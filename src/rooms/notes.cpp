#include "rooms/rooms.hpp"

namespace murk {

void furnish_notes([[maybe_unused]] Content& content) {}

} // namespace murk
