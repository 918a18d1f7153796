#include "rooms/rooms.hpp"

namespace murk {

void furnish_arenas([[maybe_unused]] Content& content) {}

} // namespace murk
