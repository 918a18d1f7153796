/*
 * Turns the board service's answer into ten rows. The text is first decoded as it stands, and only
 * if that fails is it repaired and tried once more. Names and scores are then cleaned field by
 * field, so one bad field does not cost the rest.
 */
#include "runend/board_reply.hpp"

#include "platform/frame/reals.hpp"
#include "platform/frame/utf8.hpp"
#include "platform/json/json.hpp"

namespace murk {
namespace {

// More than this could not be read in a row, and would only cost time to draw.
constexpr std::size_t longest_name = 64;
constexpr double highest_score = 1e15;

std::string without_slashes(std::string text) {
    std::erase_if(text, [](char character) { return character == '/' || character == '\\'; });
    return text;
}

std::optional<Values> decode_rows(std::string_view text) {
    auto values = decode_json_object(text);
    // The first row's name decides whether this is a top ten at all. It may be a number, as a
    // player can be called 123.
    return values && (values->find<std::string>("p1") || values->find<double>("p1")) ? values : std::nullopt;
}

/// A service may escape its whole answer once too often, or answer with a web page.
std::optional<Values> salvage_rows(std::string_view text) {
    constexpr std::size_t too_short = 8;
    if (text.size() <= too_short || text.size() > longest_json || text.find("href") != text.npos)
        return std::nullopt;
    // Turns {\"p1\":\"x\"} into {"p1":"x"}, which can be decoded.
    return decode_rows(without_slashes(std::string{text}));
}

std::string name_in(const Values& values, const std::string& key) {
    const auto* number = values.find<double>(key);
    std::string name = without_slashes(number ? to_text(*number) : std::string{values.text(key)});
    // The byte must be unsigned: as a signed char, the bytes of non-ASCII letters would be
    // negative and be erased too.
    std::erase_if(name, [](unsigned char byte) { return byte < ' '; });
    return std::string{first_characters(name, longest_name)};
}

double score_in(const Values& values, const std::string& key) {
    const double score = to_number(values.text(key)).value_or(values.number(key));
    // NaN fails this comparison as well and becomes 0.
    return score < highest_score ? score : 0;
}

} // namespace

std::optional<TopTen> parse_top_ten(std::string_view board_reply) {
    auto values = decode_rows(board_reply);
    if (!values) values = salvage_rows(board_reply);
    if (!values) return std::nullopt;

    TopTen rows;
    for (int rank = 1; BoardRow & row : rows) {
        const std::string number = std::to_string(rank++);
        row = {name_in(*values, 'p' + number), score_in(*values, 's' + number)};
    }
    return rows;
}

} // namespace murk
