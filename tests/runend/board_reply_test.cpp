/*
 * Gives parse_top_ten whole replies and checks the rows it returns. An object with a p1 yields ten
 * rows, in which bad parts are blank or zero; anything else yields nullopt.
 */
#include "runend/board_reply.hpp"

#include <gmock/gmock.h>

namespace murk {
namespace {

TEST(BoardReply, GivesWhatIsSoundInEachRow) {
    // Scores may be numbers or digits in a string, and turn to 0 when they are neither or too
    // large. Slashes, backslashes and control characters vanish from names, which are cut at 64.
    const std::pair<std::string, TopTen> cases[]{
        {R"({"p1":"Ann","s1":900,"p2":"Bo","s2":"75","x":1})", {{{"Ann", 900}, {"Bo", 75}}}},
        {R"({"p1":"\"href\" a\/b\\c \u00e9","s1":5})", {{{"\"href\" abc é", 5}}}},
        {R"({\"p1\":\"A\/nn\",\"s1\":\"12\"})", {{{"Ann", 12}}}},
        {R"({"p1":null,"s1":[3],"p2":{"p2":"x"},"s2":"lots","p3":42,"s3":1e300})", {{{}, {}, {"42", 0}}}},
        {R"({"p1":"a\nb\u0000c","s1":"nan"})", {{{"abc", 0}}}},
        {R"({"p1":")" + std::string(5000, 'W') + "\"}", {{{std::string(64, 'W'), 0}}}},
    };
    for (const auto& [reply, rows] : cases)
        EXPECT_EQ(parse_top_ten(reply), rows) << reply.substr(0, 80);
    // The tenth row is the last, so p11 is dropped; an empty p1 is enough for a valid reply.
    EXPECT_EQ(parse_top_ten(R"({"p1":"","p10":"Last","s10":1,"p11":"Out"})").value().back(),
              (BoardRow{"Last", 1}));
}

TEST(BoardReply, AnythingElseIsIgnored) {
    // Here a reply of a mebibyte is refused whole, where a name of 5000 letters was merely cut.
    const std::string cases[]{
        "",
        "OK",
        R"(["p1","Ann"])",
        R"({"p2":"Bo","s2":5})",
        R"({"p1":"Ann","s1":)",
        R"({\"p1\":\"<a href>\"})",
        "{\"p1\":\"\xff\xfe\"}",
        R"({"p1":)" + std::string(60000, '['),
        std::string(30000, '[') + std::string(30000, ']'),
        R"({"p1":")" + std::string(1 << 20, 'a') + "\"}",
    };
    for (const std::string& reply : cases)
        EXPECT_EQ(parse_top_ten(reply), std::nullopt) << reply.substr(0, 80);
}

} // namespace
} // namespace murk
