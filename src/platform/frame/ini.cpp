/*
 * Splits a text into sections of lines, keeps each line as it was written, and notes beside it the
 * key it holds. Lookups and edits go by those keys, while text() joins the stored lines again, so
 * lines that were not edited come back unchanged. A section name may occur more than once, and the
 * methods allow for that.
 */
#include "platform/frame/ini.hpp"

#include <algorithm>

namespace murk {
namespace {

constexpr std::string_view blanks = " \t\r";
constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Expects a trimmed line, for a comment is known by its first character. The empty result for
// comments and lines without `=` keeps them from matching a real key.
std::string_view key_of(std::string_view line) {
    const auto equals = line.find('=');
    if (equals == std::string_view::npos || line.starts_with(';') || line.starts_with('#')) return {};
    return trimmed(line.substr(0, equals));
}

// Only the first `=` divides, so `a = "b=c"` gives `b=c`. The size check keeps a lone quotation
// mark from counting as both the opening and the closing one.
std::string_view value_of(std::string_view line) {
    const auto value = trimmed(line.substr(line.find('=') + 1));
    const bool quoted = value.size() > 1 && value.starts_with('"') && value.ends_with('"');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

} // namespace

// The one nameless section takes the lines before the first heading, and means that back() has
// something to return from the start.
Ini::Ini(std::string_view text) : sections_(1) {
    // All of them: none is written back, and the text must mean the same afterwards.
    while (text.starts_with(byte_order_mark))
        text.remove_prefix(byte_order_mark.size());
    while (!text.empty()) {
        const auto line = text.substr(0, text.find('\n'));
        // The last line may lack its newline, and then one more than its length would run past the
        // end of the text.
        text.remove_prefix(std::min(line.size() + 1, text.size()));

        const auto content = trimmed(line);
        const auto close = content.find(']');
        const bool is_heading = content.starts_with('[') && close != std::string_view::npos;
        // The name ends at the first `]`, and what follows is ignored: `[ a ] ; note` opens
        // section `a`.
        if (is_heading) sections_.push_back({std::string{trimmed(content.substr(1, close - 1))}, {}});
        sections_.back().lines.push_back({std::string{line}, std::string{is_heading ? "" : key_of(content)}});
    }
}

std::optional<std::string_view> Ini::find(std::string_view section, std::string_view key) const {
    for (const auto& [name, lines] : sections_) {
        // A later section of the same name may still hold the key, so the search goes on after a
        // miss.
        if (name != section) continue;
        if (const auto line = std::ranges::find(lines, key, &Line::key); line != lines.end())
            return value_of(line->text);
    }
    return std::nullopt;
}

void Ini::set(std::string_view section, std::string_view key, std::string_view value) {
    // The whole line is replaced, so blanks and quotation marks round the old value are not
    // carried over.
    Line entry{std::string{key} + '=' + std::string{value}, std::string{key}};
    for (auto& [name, lines] : sections_) {
        if (name != section) continue;
        if (const auto line = std::ranges::find(lines, key, &Line::key); line != lines.end()) {
            *line = std::move(entry);
            return;
        }
    }

    // No section of that name has the key, so it goes into the first of them, or into a new one at
    // the end.
    auto home = std::ranges::find(sections_, section, &Section::name);
    if (home == sections_.end())
        home = sections_.insert(home, {std::string{section}, {{'[' + std::string{section} + ']', {}}}});
    auto& lines = home->lines;
    // Searches backwards but leaves out the first line, the heading. If no key turns up, base()
    // points just behind that line. With a heading, `a=1` and a blank line, the new entry lands
    // between `a=1` and the blank.
    const auto last_key =
        std::find_if(lines.rbegin(), lines.rend() - 1, [](auto& line) { return !line.key.empty(); });
    lines.insert(last_key.base(), std::move(entry));
}

void Ini::erase_section(std::string_view section) {
    std::erase_if(sections_, [&](const Section& candidate) { return candidate.name == section; });
}

std::string Ini::text() const {
    std::string text;
    // Each line gets a newline, even a last one that came without.
    for (const auto& section : sections_)
        for (const auto& line : section.lines)
            text.append(line.text).push_back('\n');
    return text;
}

} // namespace murk
