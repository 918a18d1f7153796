/*
 * Drives a Mixer by hand, one sixtieth of a second at a time, and judges it by the loudest sample
 * it puts out. A test starts sounds made from sine waves, changes gain, pause or priority, then
 * calls run(), which advances the mixer, mixes into a silent buffer and returns the peak. The
 * order matters, as changes glide in: settled() lets one frame pass before it measures.
 */
#include "platform/sdl/mixer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace murk {
namespace {

constexpr double frame = 1.0 / 60;
constexpr int normal = Audio::normal_priority;

/// Sound 0 is speech, the others are effects. Each lasts a second.
class MixerTest : public testing::Test {
protected:
    using Samples = std::vector<std::int16_t>;
    static constexpr Sound speech{0};
    static constexpr Sound hit{1};

    static std::vector<SoundInfo> table() {
        std::vector<SoundInfo> rows(64, {.name = "", .seconds = 1});
        rows[0].speech = true;
        return rows;
    }

    static Samples sine(double hertz, double level) {
        // One sample for each tick of the rate gives a second of sound, the length that table()
        // states; change one and the other must follow.
        Samples samples(Mixer::rate);
        double phase = 0;
        for (auto& sample : samples) {
            sample = static_cast<std::int16_t>(32767 * level * std::sin(phase));
            phase += 2 * std::numbers::pi * hertz / Mixer::rate;
        }
        return samples;
    }

    /// Runs some frames and gives their peak, where 1 is full scale.
    double run(int frames) {
        int peak = 0;
        Samples stream(2 * Mixer::rate / 60);
        for (int i = 0; i < frames; ++i) {
            mixer.advance(frame);
            // The buffer is used again for each frame, so it is silenced first; what the last
            // frame left could otherwise be counted twice.
            std::ranges::fill(stream, 0);
            mixer.mix(stream);
            for (const int sample : stream)
                peak = std::max(peak, std::abs(sample));
        }
        return peak / 32767.0;
    }

    /// The peak once a change has glided in.
    double settled() {
        // This frame holds the glide between old and new gain, so its peak is dropped.
        run(1);
        return run(1);
    }

    // Fills every voice with a different sound, numbered from 10. The numbers must stay within the
    // 64 rows of table(), so max_voices may be 54 at most.
    void start_crowd(const Samples& samples, int priority) {
        for (std::uint16_t i = 0; i < Mixer::max_voices; ++i)
            mixer.start(Sound(10 + i), samples, priority, false);
    }

    // Declared before the mixer because members are built in this order and the mixer is built
    // from the table.
    const std::vector<SoundInfo> sounds = table();
    // At 600 and 120 hertz a frame holds 10 and 2 whole periods, so the peak of a single frame is
    // already the wave's own.
    const Samples quiet = sine(600, 0.1);
    const Samples loud = sine(120, 0.8);
    Mixer mixer{sounds};
};

TEST_F(MixerTest, TwoFadesAskedForInEveryFrameSettleAtTheSecond) {
    mixer.start(hit, quiet, normal, true);
    const double full = run(1);
    // 400 frames are over six seconds, far longer than the slower fade. A fade begun afresh by
    // each call would never get to 0.5.
    for (int i = 0; i < 400; ++i) {
        mixer.set_gain(hit, 0.8, 0.001);
        mixer.set_gain(hit, 0.5, 1);
        run(1);
    }
    EXPECT_NEAR(run(1) / full, 0.5, 0.01);
}

TEST_F(MixerTest, AGainSetInTheFrameOfTheStartHoldsFromTheFirstSample) {
    mixer.start(hit, loud, normal, true);
    // Mixed before any advance(), so the sound just started must still be silent here.
    Samples early(512);
    mixer.mix(early);
    mixer.set_gain(hit, 0.2, 0.001);

    EXPECT_EQ(std::ranges::max(early), 0);
    EXPECT_LT(run(2), 0.2 * 0.8);
}

TEST_F(MixerTest, APausedSoundWaitsAndAMutedOneRunsOn) {
    mixer.start(hit, quiet, normal, false);
    run(30);
    mixer.set_paused(hit, true);
    EXPECT_EQ(settled(), 0);
    // Two seconds of pause outlast the one-second sound, which would be over if the pause did not
    // stop its clock.
    run(120);
    mixer.set_paused(hit, false);
    EXPECT_GT(settled(), 0.05);

    mixer.set_master_gain(0);
    EXPECT_EQ(settled(), 0);
    EXPECT_TRUE(mixer.is_playing(hit));
    // About 34 frames were played before this, so 30 more pass the sound's 60 even though it is
    // muted.
    run(30);
    EXPECT_FALSE(mixer.is_playing(hit));
}

TEST_F(MixerTest, ASoundDoesNotStackOnItselfWithoutBound) {
    for (int i = 0; i < 375; ++i)
        mixer.start(hit, quiet, normal, false);
    // One copy peaks at 3276 / 32767, just under 0.1, so 375 starts within one frame may sound no
    // louder than one.
    EXPECT_LT(run(1), 0.1);

    // The wave has whole periods in a frame, so the copies add up in step.
    for (int i = 0; i < 20; ++i) {
        mixer.start(hit, quiet, normal, false);
        run(1);
    }
    EXPECT_LT(settled(), 0.1 * Mixer::max_copies);

    mixer.stop(hit);
    EXPECT_FALSE(mixer.is_playing(hit));
    EXPECT_EQ(settled(), 0);
}

TEST_F(MixerTest, AFullMixerGivesUpItsOldestEffectButNoLoopOrSpeech) {
    const Sound looped{2};
    mixer.start(speech, quiet, normal, false);
    mixer.start(looped, quiet, normal, true);
    start_crowd(quiet, normal);
    // Speech, loop and crowd ask for two voices more than there are, so crowd sounds 10 and 11
    // have gone. This one has a lower priority than all that play and gets no voice.
    mixer.start(hit, quiet, normal - 1, false);

    EXPECT_TRUE(mixer.is_playing(speech));
    EXPECT_TRUE(mixer.is_playing(looped));
    EXPECT_FALSE(mixer.is_playing(Sound{11}));
    EXPECT_TRUE(mixer.is_playing(Sound{12}));
    EXPECT_FALSE(mixer.is_playing(hit));
}

TEST_F(MixerTest, ACrowdNeverClipsAndStepsBackForSpeech) {
    start_crowd(loud, normal);
    const double alone = run(10);
    EXPECT_GT(alone, 0.4);
    EXPECT_LT(alone, 0.9);

    // Speech without samples leaves only the crowd to be measured.
    mixer.start(speech, {}, normal, false);
    // Gives the crowd time to sink before the measured frames, as run() returns the highest peak
    // of all its frames.
    run(5);
    EXPECT_LT(run(10), alone / 2.5);

    mixer.start(speech, loud, normal, false);
    EXPECT_LT(run(10), 0.91);
}

} // namespace
} // namespace murk
