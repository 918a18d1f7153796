#pragma once

#include "shell/object.hpp"

namespace murk {

/// One tick of the drop clock. Returns the frames until the next; nothing outside the play rooms.
std::optional<int> scatter_drops(Object& clock);

} // namespace murk
