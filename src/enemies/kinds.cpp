#include "enemies/kinds.hpp"

namespace murk {

void add_enemies_kinds([[maybe_unused]] Kinds& kinds) {}

} // namespace murk
