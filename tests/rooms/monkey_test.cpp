#include "harness/rampage.hpp"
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

/// Everything that a frame shows and leaves behind, as numbers and texts.
struct Trace {
    std::vector<double> numbers;
    std::vector<std::string> texts;

    template <class... Numbers>
    void note(Numbers... more) {
        numbers.insert(numbers.end(), {static_cast<double>(more)...});
    }
    void note_colour(Colour colour, double alpha) { note(colour.red, colour.green, colour.blue, alpha); }
    void note_area(const Rect& area) { note(area.left, area.top, area.right, area.bottom); }

    void operator()(const DrawSprite& it) {
        note(it.sprite, it.frame, it.at.x, it.at.y, it.scale.x, it.scale.y, it.angle);
        note_colour(it.tint, it.alpha);
    }
    void operator()(const DrawLine& it) {
        note(it.from.x, it.from.y, it.to.x, it.to.y, it.width);
        note_colour(it.colour, it.alpha);
    }
    void operator()(const DrawRect& it) {
        note_area(it.area);
        note_colour(it.colour, it.alpha);
    }
    void operator()(const DrawText& it) {
        texts.push_back(it.text);
        note(it.at.x, it.at.y, it.pen.font, it.pen.align);
        note_colour(it.pen.colour, it.pen.alpha);
    }
    void operator()(const DrawScreenshot& it) { note_area(it.area); }

    friend bool operator==(const Trace&, const Trace&) = default;
};

Trace trace_of(Play& play) {
    Trace trace;
    trace.note_area(play.world().picture().view);
    for (const DrawCommand& command : play.world().picture().commands)
        std::visit(trace, command);

    const State& state = play.state();
    trace.note(play.room(), state.level, state.levelscore, state.health, state.gun, state.zombiecoins,
               state.zombiebucks, state.questionask, play.world().population().entries().size(),
               Random{play.world().random}.real(1));
    trace.texts.push_back(play.host.files.read(settings_file_name).text);
    return trace;
}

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
