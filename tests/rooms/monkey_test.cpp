/*
 * Runs numbered rampages to see that none of them throws, and that the same number or seed always
 * replays alike. Runs are compared through trace_of, frame by frame or at their end. The last test
 * turns on the trace itself and checks that its digest changes with sounds and with the fields of
 * a text.
 */
#include "harness/rampage.hpp"
#include "harness/trace.hpp"
#include "support/test.hpp"

#include <set>

namespace murk {
namespace {

// Used both to divide the numbers and to make the test parameters; if the two differed, some
// rampages would be left out.
constexpr int shares = 4;

/// In shares, so that they can run side by side.
using MonkeyRampages = testing::TestWithParam<int>;

TEST_P(MonkeyRampages, BreakNothingFromAnyRoomOnAnyDevice) {
    const auto count = Rampage::round_length();
    const auto share = index_of(GetParam());
    // Multiplying before dividing makes each share end where the next begins, so no number is
    // skipped or run twice. Ten rampages would split at 0, 2, 5, 7 and 10.
    for (auto number = count * share / shares; number < count * (share + 1) / shares; ++number)
        EXPECT_NO_THROW(Rampage{number}.run(600));
}

INSTANTIATE_TEST_SUITE_P(Share, MonkeyRampages, testing::Range(0, shares));

// The two games take turns, so that anything they shared by mistake would show.
TEST(Replay, TheSameSeedAndInputGiveTheSameRun) {
    for (std::uint64_t number = 0; number < Rampage::round_length(); ++number) {
        Rampage first{number};
        // The first rampage is built just to learn its room. Rooms without a player are passed
        // over, except the two named here.
        const Room room = first.play().room();
        if (!first.play().exists(Kind::objplay_weapon) && room != Room::mainroom &&
            room != Room::slotsroom_PC)
            continue;

        Rampage second{number};
        for (int frame = 0; frame < 400; ++frame) {
            first.play_frame();
            second.play_frame();
            // Compared after every frame, so that a failure names the frame where the runs part.
            ASSERT_TRUE(trace_of(first.play()) == trace_of(second.play()))
                << "rampage " << number << ", frame " << frame;
        }
    }
}

TEST(Replay, AnotherSeedGivesAnotherRun) {
    Play first{{}, Room::PlayroomPC, {.seed = 1}};
    Play second{{}, Room::PlayroomPC, {.seed = 2}};
    // Guards the test above, which would also pass if every trace were alike.
    EXPECT_FALSE(trace_of(first.run(400)) == trace_of(second.run(400)));
}

// The trace proves a reshaping only as far as it sees: whatever it left out could change unseen.
TEST(Replay, TheTraceHearsWhatIsPlayedAndSeesAllOfAText) {
    // Each call starts a fresh Play with the same settings and runs one frame, so digests can
    // differ only by what `ask` did.
    const auto heard = [](const std::function<void(Audio&)>& ask) {
        Play play{{}, Room::PlayroomPC};
        ask(play.host.audio);
        return trace_of(play.run()).digest();
    };
    // The first entry asks for nothing and is the silence that the others must differ from. Some
    // pairs differ in one argument alone, such as the priority or the last number given to
    // set_gain.
    const std::vector<std::uint64_t> sounds{
        heard([](Audio&) {}),
        heard([](Audio& audio) { audio.play(Sound::s_pistolshot, Audio::normal_priority); }),
        heard([](Audio& audio) { audio.play(Sound::shotgunshot, Audio::normal_priority); }),
        heard([](Audio& audio) { audio.play(Sound::shotgunshot, Audio::normal_priority + 1); }),
        heard([](Audio& audio) { audio.loop(Sound::shotgunshot); }),
        heard([](Audio& audio) { audio.stop(Sound::themesong); }),
        heard([](Audio& audio) { audio.pause(Sound::themesong); }),
        heard([](Audio& audio) { audio.set_gain(Sound::themesong, 0.5, 100); }),
        heard([](Audio& audio) { audio.set_gain(Sound::themesong, 0.5, 200); }),
    };
    // A set drops duplicates, so equal sizes mean that no two digests are the same.
    EXPECT_EQ(std::set(sounds.begin(), sounds.end()).size(), sounds.size());

    const auto seen = [](const DrawText& text) {
        Trace trace;
        trace(text);
        return trace.digest();
    };
    // Every later text differs from the first in a single field, and the two spreads also have to
    // differ from each other.
    const std::vector<std::uint64_t> texts{
        seen({.text = "9", .at = {10, 20}}),
        seen({.text = "9", .at = {10, 20}, .spread = 3}),
        seen({.text = "9", .at = {10, 20}, .spread = 9}),
        seen({.text = "9", .at = {10, 20}, .max_width = 40}),
        seen({.text = "9", .at = {10, 20}, .pen = {.align = Align::centre}}),
        seen({.text = "9", .at = {10, 20}, .pen = {.colour = colours::black}}),
        seen({.text = "9", .at = {10, 20}, .pen = {.alpha = 0.5}}),
        seen({.text = "9", .at = {10, 20}, .pen = {.font = Font::font1}}),
    };
    EXPECT_EQ(std::set(texts.begin(), texts.end()).size(), texts.size());
}

} // namespace
} // namespace murk
