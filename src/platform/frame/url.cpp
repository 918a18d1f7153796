#include "platform/frame/url.hpp"

namespace murk {

std::string percent_encoded(std::string_view text, std::string_view also_kept) {
    constexpr std::string_view unreserved =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    constexpr std::string_view hex_digits = "0123456789ABCDEF";
    std::string encoded;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if (unreserved.find(character) != unreserved.npos || also_kept.find(character) != also_kept.npos)
            encoded += character;
        else
            encoded += {'%', hex_digits[byte / 16], hex_digits[byte % 16]};
    }
    return encoded;
}

} // namespace murk
