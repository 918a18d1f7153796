/*
 * Turns numbers into text and back with to_chars and from_chars, forgiving small errors only in
 * to_text, where 2.999999 gives "3" and 2.5 gives "2.50".
 */
#include "platform/frame/reals.hpp"

#include <array>
#include <charconv>

namespace murk {
namespace {

template <class... Format>
std::string print(double number, Format... format) {
    std::array<char, 400> digits; // The longest double has 327 characters without an exponent.
    // Adding 0.0 turns -0.0 into 0.0, so that no "-0" is printed.
    const double without_negative_zero = number + 0.0;
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), without_negative_zero, format...).ptr};
}

} // namespace

std::string to_text(double number) {
    const double whole = std::round(number);
    return same(number, whole) ? print(whole, std::chars_format::fixed, 0)
                               : print(number, std::chars_format::fixed, 2);
}

std::string to_exact_text(double number) {
    return print(number, std::chars_format::fixed);
}

std::optional<double> to_number(std::string_view text) {
    double number = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // Refuses trailing characters, as in "12px", and also "inf" and "nan", which from_chars
    // accepts.
    if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

} // namespace murk
