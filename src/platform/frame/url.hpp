#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace murk {

/// Escapes every byte but letters, digits, "-._~" and those in `also_kept`.
[[nodiscard]] std::string percent_encoded(std::string_view text, std::string_view also_kept = {});
/// A "%" that no two hexadecimal digits follow stands for itself.
[[nodiscard]] std::string percent_decoded(std::string_view text);
/// The decoded value of the first such key in the URL's query.
[[nodiscard]] std::optional<std::string> query_value(std::string_view url, std::string_view key);

} // namespace murk
