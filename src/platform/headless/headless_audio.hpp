#pragma once

#include "platform/ports/audio.hpp"

#include <span>
#include <vector>

namespace murk {

/// Makes no sound, but knows for how long each would play.
class HeadlessAudio final : public Audio {
public:
    struct Track {
        int times_started = 0;
        double seconds_left = 0; ///< Of its last voice; infinite for a loop.
        bool paused = false;
        double gain = 1; ///< Where the last fade leads.
    };

    /// One thing that the game asked of it.
    struct Call {
        enum class Verb : std::uint8_t {
            play,
            loop,
            stop,
            stop_all,
            pause,
            resume,
            set_gain,
            set_master_gain
        };
        Verb verb{};
        Sound sound{};
        double amount = 0; ///< The priority, or the gain.
        double milliseconds = 0;
    };

    explicit HeadlessAudio(std::span<const SoundInfo> sounds) : sounds_{sounds}, tracks_(sounds.size()) {}

    [[nodiscard]] const Track& operator[](Sound sound) const { return tracks_[index_of(sound)]; }
    [[nodiscard]] double master_gain() const { return master_gain_; }
    /// Of the frame last played: what was asked of it up to its `advance`, since the one before.
    [[nodiscard]] std::span<const Call> calls_of_last_frame() const { return last_frame_; }

    void play(Sound sound, int priority) override;
    void loop(Sound sound) override;
    void stop(Sound sound) override;
    void stop_all() override;
    void pause(Sound sound) override;
    void resume(Sound sound) override;
    [[nodiscard]] bool is_playing(Sound sound) const override { return (*this)[sound].seconds_left > 0; }
    void set_gain(Sound sound, double gain, double milliseconds) override;
    void set_master_gain(double gain) override;
    void advance(double seconds) override;

private:
    Track& track(Sound sound) { return tracks_[index_of(sound)]; }
    void start(Sound sound, double seconds);

    std::span<const SoundInfo> sounds_;
    std::vector<Track> tracks_;
    double master_gain_ = 1;
    std::vector<Call> calls_;
    std::vector<Call> last_frame_;
};

} // namespace murk
