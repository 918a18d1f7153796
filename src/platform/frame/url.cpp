/*
 * Escapes and unescapes URL text byte by byte, and finds query values by comparing keys as they
 * are written and decoding only the value.
 */
#include "platform/frame/url.hpp"

#include <charconv>

namespace murk {

std::string percent_encoded(std::string_view text, std::string_view also_kept) {
    constexpr std::string_view unreserved =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    constexpr std::string_view hex_digits = "0123456789ABCDEF";
    std::string encoded;
    for (const char character : text) {
        // A plain char may be negative, which would spoil the digit indexes below. Byte 0xC3 gives
        // "%C3".
        const auto byte = static_cast<unsigned char>(character);
        if (unreserved.find(character) != unreserved.npos || also_kept.find(character) != also_kept.npos)
            encoded += character;
        else
            encoded += {'%', hex_digits[byte / 16], hex_digits[byte % 16]};
    }
    return encoded;
}

std::string percent_decoded(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        unsigned char byte = 0;
        // Both digits must be consumed: "%41" becomes "A", but in "%4G" parsing stops after the 4
        // and the "%" is kept.
        const bool is_escape =
            text.size() > 2 && text[0] == '%' &&
            std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3;
        decoded += is_escape ? static_cast<char>(byte) : text[0];
        text.remove_prefix(is_escape ? 3 : 1);
    }
    return decoded;
}

std::optional<std::string> query_value(std::string_view url, std::string_view key) {
    for (auto separator = url.find('?'); separator != url.npos; separator = url.find('&')) {
        url.remove_prefix(separator + 1);
        const auto pair = url.substr(0, url.find('&'));
        // Demanding "=" right after the key keeps "id" from matching "idx=3"; a key without "=" is
        // passed over.
        if (pair.starts_with(key) && pair.substr(key.size()).starts_with('='))
            return percent_decoded(pair.substr(key.size() + 1));
    }
    return std::nullopt;
}

} // namespace murk
