/*
 * A closed interval of ints in which a bound left unset restricts nothing, since the defaults are
 * the ends of int.
 */
#pragma once

#include <limits>

namespace murk {

/// Whole numbers from one to another, both included.
struct Range {
    int lowest = std::numeric_limits<int>::min();
    int highest = std::numeric_limits<int>::max();

    [[nodiscard]] constexpr bool holds(int value) const { return lowest <= value && value <= highest; }
    [[nodiscard]] constexpr bool is_every() const { return *this == Range{}; }
    // Sharing one end is enough: 1 to 5 meets 5 to 9, but not 6 to 9.
    [[nodiscard]] constexpr bool meets(const Range& other) const {
        return lowest <= other.highest && other.lowest <= highest;
    }

    friend constexpr bool operator==(const Range&, const Range&) = default;
};

} // namespace murk
