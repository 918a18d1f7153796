/*
 * Shortens UTF-8 text at character boundaries by telling first bytes from continuation bytes,
 * whose top bits are 10.
 */
#pragma once

#include <string>
#include <string_view>

namespace murk {

constexpr bool starts_character(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

/// The first `count` characters, or all if there are fewer.
constexpr std::string_view first_characters(std::string_view text, std::size_t count) {
    for (std::size_t end = 0; end < text.size(); ++end)
        if (starts_character(text[end]) && count-- == 0) return text.substr(0, end);
    return text;
}

inline void erase_last_character(std::string& text) {
    // `pop_back` also runs after the first byte is found, so that byte goes too.
    for (bool erased = false; !erased && !text.empty(); text.pop_back())
        erased = starts_character(text.back());
}

} // namespace murk
