#pragma once

#include "platform/frame/content.hpp"

namespace murk {

/// Murkvandel: every kind and every room.
[[nodiscard]] Content game_content();

} // namespace murk
