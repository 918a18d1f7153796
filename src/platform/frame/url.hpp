#pragma once

#include <string>
#include <string_view>

namespace murk {

/// Escapes every byte but letters, digits, "-._~" and those in `also_kept`.
[[nodiscard]] std::string percent_encoded(std::string_view text, std::string_view also_kept = {});

} // namespace murk
