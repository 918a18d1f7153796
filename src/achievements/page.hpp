#pragma once

#include "platform/frame/content.hpp"

namespace murk {

/// The icons of the achievements page, in rows of eight, with the first at `corner`.
[[nodiscard]] std::vector<Placement> achievement_icons(Vec corner, double spacing);

} // namespace murk
