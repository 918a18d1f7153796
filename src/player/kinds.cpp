#include "player/kinds.hpp"

namespace murk {

void add_player_kinds([[maybe_unused]] Kinds& kinds) {}

} // namespace murk
