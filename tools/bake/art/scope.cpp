/*
 * Turns text with fields in braces into plain text. fill_in picks out one field at a time,
 * value_of decides whether it is a choice, a name or arithmetic, and calculate puts in the values
 * of names and lets muParser do the sum. Names are looked up from the inner scope outwards. A
 * scope holds its outer one by pointer, so the outer one must live longer.
 */
#include "scope.hpp"

#include <muParser.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace bake {
namespace {

constexpr double radians_per_degree = std::numbers::pi / 180;

// Unlike std::fmod, this brings negative values into the period too: wrap(-1, 3) is -1 + 3 = 2.
double wrap(double value, double period) {
    return value - period * std::floor(value / period);
}

/// A fixed scatter in [0, 1): the same seed always bakes the same picture.
double scatter(double seed) {
    return wrap(std::sin(seed * 12.9898 + 78.233) * 43758.5453, 1);
}

// Angles in drawings are in degrees, so sin and cos replace muParser's own, which take radians.
mu::Parser make_calculator() {
    mu::Parser parser;
    parser.DefineFun(
        "sin", +[](double degrees) { return std::sin(degrees * radians_per_degree); });
    parser.DefineFun(
        "cos", +[](double degrees) { return std::cos(degrees * radians_per_degree); });
    parser.DefineFun(
        "floor", +[](double value) { return std::floor(value); });
    parser.DefineFun(
        "clamp", +[](double value, double low, double high) { return std::clamp(value, low, high); });
    parser.DefineFun(
        "mix", +[](double from, double to, double share) { return std::lerp(from, to, share); });
    parser.DefineFun("mod", wrap);
    parser.DefineFun("rand", scatter);
    return parser;
}

bool is_name_character(char character) {
    // The cast matters: isalnum is undefined for a negative char.
    return std::isalnum(static_cast<unsigned char>(character)) != 0 || character == '_';
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \n") - first + 1);
}

// Two semicolons give three items, empty ones included. The items are views and last no longer
// than the text.
std::vector<std::string_view> split_choices(std::string_view text) {
    std::vector<std::string_view> items;
    for (auto end = text.find(';'); end != std::string_view::npos; end = text.find(';')) {
        items.push_back(trimmed(text.substr(0, end)));
        text.remove_prefix(end + 1);
    }
    items.push_back(trimmed(text));
    return items;
}

} // namespace

// Four decimals at most, without trailing zeros: 0.123456 becomes 0.1235 and 2.50001 becomes 2.5.
std::string to_text(double number) {
    std::string text(32, '\0');
    const double rounded = std::round(number * 1e4) / 1e4 + 0.0; // Adding zero turns -0 into 0.
    text.resize(static_cast<std::size_t>(std::snprintf(text.data(), text.size(), "%.10g", rounded)));
    return text;
}

const std::string* Scope::find(std::string_view name) const {
    if (const auto found = values_.find(name); found != values_.end()) return &found->second;
    return outer_ ? outer_->find(name) : nullptr;
}

std::string Scope::fill_in(std::string_view text) const {
    std::string result{text};
    // Innermost first, so that fields can nest.
    for (auto close = result.find('}'); close != std::string::npos; close = result.find('}')) {
        // The first closing brace and the last opening one before it enclose no other field. With
        // b = 2 and a2 = 7, {a{b}} becomes {a2} and then 7.
        const auto open = result.rfind('{', close);
        if (open == std::string::npos) throw std::runtime_error{"unmatched } in " + std::string{text}};
        result.replace(open, close - open + 1, value_of(result.substr(open + 1, close - open - 1)));
    }
    return result;
}

std::string Scope::value_of(std::string_view field) const {
    const auto items = split_choices(field);
    if (items.size() > 1) {
        // The index wraps round the choices: {4; a; b; c} gives wrap(4, 3) = 1 and so b, and -1
        // gives c.
        const double choice = wrap(std::floor(calculate(items[0])), static_cast<double>(items.size() - 1));
        return std::string{items[1 + static_cast<std::size_t>(choice)]};
    }
    // A plain name yields its text untouched, so a parameter can hold a colour or a path as well
    // as a number.
    if (const auto* value = find(items[0])) return *value;
    return to_text(calculate(items[0]));
}

double Scope::calculate(std::string_view arithmetic) const {
    std::string numbers_only;
    for (auto at = arithmetic.begin(); at != arithmetic.end();) {
        const auto end =
            is_name_character(*at) ? std::find_if_not(at, arithmetic.end(), is_name_character) : at + 1;
        const std::string_view token{at, end};
        // A name right before a bracket is a function, even if a parameter has the same name.
        const bool is_call = end != arithmetic.end() && *end == '(';
        const auto* value = is_call ? nullptr : find(token);
        // The brackets keep a value whole: with a = 1+2, a*2 becomes (1+2)*2 = 6 and not 5.
        numbers_only += value ? '(' + *value + ')' : std::string{token};
        at = end;
    }
    // Built once for each thread, as setting an expression changes the parser.
    thread_local mu::Parser calculator = make_calculator();
    try {
        calculator.SetExpr(numbers_only);
        return calculator.Eval();
    } catch (const mu::ParserError& error) {
        // mu::ParserError does not derive from std::exception, so callers that catch that would
        // miss it.
        throw std::runtime_error{"in {" + std::string{arithmetic} + "}: " + error.GetMsg()};
    }
}

} // namespace bake
