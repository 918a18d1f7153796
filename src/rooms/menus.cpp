#include "rooms/rooms.hpp"

namespace murk {

void furnish_menus([[maybe_unused]] Content& content) {}

} // namespace murk
