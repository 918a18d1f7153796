#pragma once

#include "platform/ports/audio.hpp"
#include "platform/sdl/limiter.hpp"

#include <cstdint>
#include <span>
#include <vector>

namespace murk {

/// Decides which voices sound and adds them up. It knows no device and no threads.
///
/// The library's own channels add in 16 bits, where a crowded wave has clipped before any limiter
/// could see it. Here the sum is made in floating point.
class Mixer {
public:
    static constexpr int rate = 44100;
    static constexpr int max_voices = 32;
    static constexpr int max_copies = 4;

    using Samples = std::span<const std::int16_t>;

    explicit Mixer(std::span<const SoundInfo> sounds);

    /// `samples` are mono and must outlive the voice. Without any, the voice only keeps time.
    /// It is heard from the next `advance`, so that gains set later in its frame apply in full.
    void start(Sound sound, Samples samples, int priority, bool looped);
    void stop(Sound sound);
    void stop_all();
    void set_paused(Sound sound, bool paused);
    [[nodiscard]] bool is_playing(Sound sound) const;

    void set_gain(Sound sound, double gain, double seconds);
    void set_master_gain(double gain);
    void advance(double seconds);

    /// `stream` is interleaved stereo. It comes with the streamed sound and leaves with the mix.
    void mix(std::span<std::int16_t> stream);

private:
    struct Fade {
        double gain = 1;
        double goal = 1;
        double seconds_left = 0;
    };

    struct Voice {
        Sound sound{};
        Samples samples;
        std::size_t length = 0;
        int priority = 0;
        bool looped = false;

        std::size_t position = 0;
        float level = 0; ///< Glides to the gain, so that no change clicks.
        bool waiting = true;
        bool paused = false;
        bool stopped = false;

        [[nodiscard]] bool plays(Sound other) const { return sound == other && !stopped; }
    };

    [[nodiscard]] const SoundInfo& info(Sound sound) const { return sounds_[index_of(sound)]; }
    [[nodiscard]] float wanted_level(const Voice& voice) const;
    bool make_room(Sound sound, int priority);
    void render(Voice& voice, Samples stream, std::span<Stereo> bus) const;
    void mix_block(std::span<std::int16_t> stream);

    std::span<const SoundInfo> sounds_;
    std::vector<Fade> fades_;
    std::vector<Voice> voices_; ///< Oldest first.
    float master_gain_ = 1;
    float ducking_ = 0; ///< 1 while the crowd has stepped back for speech.
    Limiter crowd_limiter_;
    Limiter final_limiter_;
};

} // namespace murk
