#include "tutorial/kinds.hpp"

namespace murk {

void add_tutorial_kinds([[maybe_unused]] Kinds& kinds) {}

} // namespace murk
