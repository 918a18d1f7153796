#include "runend/kinds.hpp"

namespace murk {

void add_runend_kinds([[maybe_unused]] Kinds& kinds) {}

} // namespace murk
