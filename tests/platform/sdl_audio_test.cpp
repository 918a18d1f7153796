/*
 * Runs SdlAudio with real sound files but no need of a sound card. The environment chooses SDL's
 * driver before the object is built: an unknown name leaves it without a device, so that advance()
 * must keep time, and "disk" records the device's samples in a file that is then searched for its
 * peak.
 */
#include "platform/sdl/sdl_audio.hpp"

#include "catalog/sound.hpp"
#include "support/test.hpp"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace murk {
namespace {

constexpr double frame = 1.0 / 60;

/// SDL picks its audio driver by the environment.
class SdlAudioTest : public testing::Test {
protected:
    static void use_driver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
    // Runs even after a failed test, so the chosen driver does not leak into the next one.
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }

    const ScratchFolder scratch;
};

TEST_F(SdlAudioTest, AMissingFileIsNamedAtStart) {
    // Wrapped in a lambda because the matcher has to make the call itself to catch what the
    // constructor throws.
    const auto start = [&] { SdlAudio{scratch.path(), sound_table()}; };
    EXPECT_THAT(start, testing::ThrowsMessage<std::runtime_error>(testing::EndsWith(".ogg")));
}

TEST_F(SdlAudioTest, WithoutADeviceSoundsStillTakeTheirTime) {
    use_driver("no such driver");
    SdlAudio audio{MURK_DATA_DIR, sound_table()};
    audio.loop(Sound::themesong);
    audio.loop(Sound::m16shot);
    audio.play(Sound::a6, Audio::normal_priority);

    int frames = 0;
    // The limit of 600 frames, ten seconds, turns a sound that never ends into a failure instead
    // of a hang.
    for (; audio.is_playing(Sound::a6) && frames < 600; ++frames)
        audio.advance(frame);
    EXPECT_NEAR(frames * frame, sound_table()[index_of(Sound::a6)].seconds, 2 * frame);
    EXPECT_TRUE(audio.is_playing(Sound::themesong));
    EXPECT_TRUE(audio.is_playing(Sound::m16shot));

    audio.stop_all();
    audio.advance(frame);
    EXPECT_FALSE(audio.is_playing(Sound::themesong));
}

TEST_F(SdlAudioTest, StreamedAndDecodedSoundsReachTheDeviceUnclipped) {
    const std::string recording = scratch.path() + "/device.raw";
    use_driver("disk");
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "2", 1);

    const std::vector<Sound> scenes[]{
        {Sound::themesong},
        {Sound::Nukesndme, Sound::snd_ex1, Sound::snd_ex2, Sound::shotgunshot, Sound::nukevoice}};
    for (const auto& scene : scenes) {
        {
            // The inner block destroys the audio, and so closes the device, before the recording
            // is read below.
            SdlAudio audio{MURK_DATA_DIR, sound_table()};
            for (const Sound sound : scene)
                audio.play(sound, Audio::normal_priority);
            // A sound that cannot be heard ends when the device has taken as much of the others.
            audio.set_gain(Sound::a6, 0, 0);
            audio.play(Sound::a6, Audio::normal_priority);
            // One advance is enough: from here the device's own pace ends the sounds, and the loop
            // merely waits in real time.
            audio.advance(frame);
            while (audio.is_playing(Sound::a6))
                std::this_thread::sleep_for(std::chrono::milliseconds{2});
        }

        std::ifstream file{recording, std::ios::binary};
        int peak = 0;
        for (std::int16_t sample = 0; file.read(reinterpret_cast<char*>(&sample), sizeof sample);)
            peak = std::max(peak, std::abs(sample));
        // The lower bound shows that something was heard, the upper that the mix stayed clear of
        // full scale at 32,767.
        EXPECT_GT(peak, 5'000);
        EXPECT_LT(peak, 30'000);
    }
}

} // namespace
} // namespace murk
