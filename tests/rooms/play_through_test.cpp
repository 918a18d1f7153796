/*
 * Lets an autopilot play long runs, in each outing's mode, on its device and with its way of
 * input, to show that the waves never stall and that the first ones can be survived. Both tests
 * get a fresh Play from LongPlayThrough::start and hand it to play_until, which runs until a
 * condition holds or a limit of frames is spent.
 */
#include "harness/autopilot.hpp"
#include "shell/mode.hpp"
#include "support/test.hpp"

namespace murk {
namespace {

struct Outing {
    const char* name;
    Mode mode;
    Device device;
    Hands hands;

    // The test names are made from this output, so a name must be unique and hold only letters,
    // digits and underscores.
    friend std::ostream& operator<<(std::ostream& out, const Outing& outing) { return out << outing.name; }
};

constexpr Outing outings[]{
    {"NoEscapeByMouse", Mode::no_escape, Device::windows, Hands::mouse_and_keys},
    {"NoEscapeByTouch", Mode::no_escape, Device::ios, Hands::touch},
    {"CorneredByGamepad", Mode::cornered, Device::windows, Hands::gamepad},
    {"CorneredByTouch", Mode::cornered, Device::android, Hands::touch},
};

constexpr int minute = 60 * frames_per_second;

struct LongPlayThrough : testing::TestWithParam<Outing> {
    static Play start(std::uint64_t seed) {
        const auto [name, mode, device, hands] = GetParam();
        return {{.firstpause = 1}, play_room(mode, device), {.device = device, .seed = seed}};
    }
};

TEST_P(LongPlayThrough, NoWaveStallsUpToAndPastTheLastBoss) {
    Play play = start(1);
    Autopilot pilot{play, GetParam().hands};
    for (int level = 2; level <= 48; ++level) {
        const int frames = pilot.play_until(
            [&] {
                // The condition also heals the player each time it is asked, so that this test is
                // about the waves and not the pilot's skill.
                play.state().health = 100;
                return play.state().level == level;
            },
            10 * minute);
        RecordProperty("frames_to_level_" + std::to_string(level), frames);
    }
    EXPECT_GT(play.saved("deadzombie"), 3000);
}

TEST_P(LongPlayThrough, AFairPlayerGetsPastTheFirstWavesUnaided) {
    constexpr int runs = 10;
    // The level runs two ahead of the waves survived: level 5 means three are done.
    constexpr int level_after_wave_3 = 5;
    int survivals = 0;
    for (int seed = 1; seed <= runs; ++seed) {
        Play play = start(static_cast<std::uint64_t>(seed));
        Autopilot{play, GetParam().hands}.play_until(
            [&] { return play.state().level == level_after_wave_3 || play.exists(Kind::youdiedshow); },
            10 * minute);
        survivals += play.state().level == level_after_wave_3 ? 1 : 0;
    }
    RecordProperty("survivals", survivals);
    EXPECT_GE(survivals, 8);
}

INSTANTIATE_TEST_SUITE_P(, LongPlayThrough, testing::ValuesIn(outings), testing::PrintToStringParamName());

} // namespace
} // namespace murk
