#include "harness/rampage.hpp"
#include "harness/trace.hpp"
#include "support/test.hpp"

namespace murk {
namespace {

constexpr int shares = 4;

/// In shares, so that they can run side by side.
using MonkeyRampages = testing::TestWithParam<int>;

TEST_P(MonkeyRampages, BreakNothingFromAnyRoomOnAnyDevice) {
    const auto count = Rampage::round_length();
    const auto share = index_of(GetParam());
    for (auto number = count * share / shares; number < count * (share + 1) / shares; ++number)
        EXPECT_NO_THROW(Rampage{number}.run(600));
}

INSTANTIATE_TEST_SUITE_P(Share, MonkeyRampages, testing::Range(0, shares));

// The two games take turns, so that anything they shared by mistake would show.
TEST(Replay, TheSameSeedAndInputGiveTheSameRun) {
    for (std::uint64_t number = 0; number < Rampage::round_length(); ++number) {
        Rampage first{number};
        const Room room = first.play().room();
        if (!first.play().exists(Kind::objplay_weapon) && room != Room::mainroom &&
            room != Room::slotsroom_PC)
            continue;

        Rampage second{number};
        for (int frame = 0; frame < 400; ++frame) {
            first.play_frame();
            second.play_frame();
            ASSERT_TRUE(trace_of(first.play()) == trace_of(second.play()))
                << "rampage " << number << ", frame " << frame;
        }
    }
}

TEST(Replay, AnotherSeedGivesAnotherRun) {
    Play first{{}, Room::PlayroomPC, {.seed = 1}};
    Play second{{}, Room::PlayroomPC, {.seed = 2}};
    EXPECT_FALSE(trace_of(first.run(400)) == trace_of(second.run(400)));
}

} // namespace
} // namespace murk
