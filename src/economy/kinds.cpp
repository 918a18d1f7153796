#include "economy/kinds.hpp"

namespace murk {

void add_economy_kinds([[maybe_unused]] Kinds& kinds) {}

} // namespace murk
