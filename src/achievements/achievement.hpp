#pragma once

#include "shell/object.hpp"

namespace murk {

/// Who looks out for an achievement.
enum class Judge : std::uint8_t { checker, stats_page, ray_bolt, ray_beam, page_link, cornered_purchase };

/// Grants each of that judge's achievements that is not yet held and whose condition holds, with the
/// device's reaction and the coin award. Those of the last four judges have no condition: the call
/// itself says that the deed is done.
void judge_achievements(Object& by, Judge judge);

} // namespace murk
