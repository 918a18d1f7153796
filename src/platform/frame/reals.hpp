#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace murk {

// Reals that are reached by repeated steps (alphas, scales, stats) are compared with these.
inline constexpr double tolerance = 1e-5;

constexpr bool below(double value, double limit) {
    return value < limit - tolerance;
}

constexpr bool above(double value, double limit) {
    return value > limit + tolerance;
}

constexpr bool same(double a, double b) {
    return !below(a, b) && !above(a, b);
}

/// The nearest whole number, halves up. Safe for any finite value, such as one edited by hand.
inline int rounded(double value) {
    return static_cast<int>(std::clamp(std::floor(value + 0.5), -1e9, 1e9));
}

/// As it is shown: a whole number without a point, any other with two decimals. No locale applies.
[[nodiscard]] std::string to_text(double number);
/// The shortest text that reads back as the same number.
[[nodiscard]] std::string to_exact_text(double number);
/// Nothing unless the whole text is a finite decimal number.
[[nodiscard]] std::optional<double> to_number(std::string_view text);

} // namespace murk
