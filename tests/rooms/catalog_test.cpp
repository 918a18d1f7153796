/*
 * Builds the game's content and checks that no Kind, from the first index to the last, lacks a
 * definition.
 */
#include "rooms/game_content.hpp"
#include "support/test.hpp"

namespace murk {
namespace {

TEST(Catalog, EveryKindIsDefined) {
    const Content content = game_content();
    for (std::size_t index = 0; index < content.kinds.size(); ++index)
        EXPECT_TRUE(content.kinds.is_defined(static_cast<Kind>(index))) << static_cast<Kind>(index);
}

} // namespace
} // namespace murk
