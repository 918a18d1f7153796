#include "rooms/rooms.hpp"

namespace murk {

void furnish_boards([[maybe_unused]] Content& content) {}

} // namespace murk
