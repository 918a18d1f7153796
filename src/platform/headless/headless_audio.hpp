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

    explicit HeadlessAudio(std::span<const SoundInfo> sounds) : sounds_{sounds}, tracks_(sounds.size()) {}

    [[nodiscard]] const Track& operator[](Sound sound) const { return tracks_[index_of(sound)]; }
    [[nodiscard]] double master_gain() const { return master_gain_; }

    void play(Sound sound, int priority) override;
    void loop(Sound sound) override;
    void stop(Sound sound) override { track(sound).seconds_left = 0; }
    void stop_all() override;
    void pause(Sound sound) override { track(sound).paused = is_playing(sound); }
    void resume(Sound sound) override { track(sound).paused = false; }
    [[nodiscard]] bool is_playing(Sound sound) const override { return (*this)[sound].seconds_left > 0; }
    void set_gain(Sound sound, double gain, double /*milliseconds*/) override { track(sound).gain = gain; }
    void set_master_gain(double gain) override { master_gain_ = gain; }
    void advance(double seconds) override;

private:
    Track& track(Sound sound) { return tracks_[index_of(sound)]; }
    void start(Sound sound, double seconds);

    std::span<const SoundInfo> sounds_;
    std::vector<Track> tracks_;
    double master_gain_ = 1;
};

} // namespace murk
