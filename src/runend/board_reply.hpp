#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace murk {

struct BoardRow {
    std::string board_player;
    double board_score = 0;

    friend bool operator==(const BoardRow&, const BoardRow&) = default;
};

using TopTen = std::array<BoardRow, 10>;

/// Takes any bytes at all. Nothing if they are no top ten; what is missing or wrong in a row is blank.
[[nodiscard]] std::optional<TopTen> parse_top_ten(std::string_view board_reply);

} // namespace murk
