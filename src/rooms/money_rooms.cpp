#include "rooms/rooms.hpp"

namespace murk {

void furnish_money_rooms([[maybe_unused]] Content& content) {}

} // namespace murk
