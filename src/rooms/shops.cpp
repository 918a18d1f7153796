#include "rooms/rooms.hpp"

namespace murk {

void furnish_shops([[maybe_unused]] Content& content) {}

} // namespace murk
