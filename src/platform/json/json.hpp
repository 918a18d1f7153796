#pragma once

#include "platform/ports/reply.hpp"

#include <optional>

namespace murk {

inline constexpr std::size_t longest_json = 64 << 10;

/// Nothing unless the text is one JSON object, in UTF-8 and no longer than `longest_json`.
/// A member that is neither a number nor a text reads as an empty text.
[[nodiscard]] std::optional<Values> decode_json_object(std::string_view text);
/// Bytes that are not UTF-8 become replacement characters.
[[nodiscard]] std::string encode_json_object(const Values& values);

} // namespace murk
