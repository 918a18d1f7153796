// Any bytes as a board's reply: what comes out is fit to be drawn.

#include "runend/board_reply.hpp"
#include "fuzz/require.hpp"
#include "platform/frame/reals.hpp"
#include "platform/frame/utf8.hpp"
#include "platform/json/json.hpp"

using namespace murk;

// Checks two readers on the same bytes. Input that is not a JSON object skips the first check, and
// a reply without a top ten becomes an empty list.
extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    const std::string_view reply{bytes, size};
    if (const auto values = decode_json_object(reply)) {
        const auto again = decode_json_object(encode_json_object(*values));
        require(again && again->entries == values->entries, "an object survives being encoded");
    }

    for (const auto& [name, score] : parse_top_ten(reply).value_or(TopTen{})) {
        require(first_characters(name, 64) == name, "a name is short");
        // Taken as unsigned, because the bytes of a multi-byte character could otherwise be
        // negative and count as control characters.
        require(std::ranges::none_of(name, [](unsigned char byte) { return byte < ' '; }),
                "a name is one line");
        // Uses the encoder as the judge: the name has to come back byte for byte.
        require(decode_json_object(encode_json_object({{{"name", name}}}))->text("name") == name,
                "a name is UTF-8");
        require(score <= 0 || to_text(score).size() <= 18, "a score that is shown is short");
    }
    return 0;
}
