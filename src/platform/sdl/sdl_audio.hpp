#pragma once

#include "platform/ports/audio.hpp"
#include "platform/sdl/mixer.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

namespace murk {

/// Plays the baked sounds on the default device, which it opens when the first one is asked for.
/// Without a device the sounds still take their time, in silence.
class SdlAudio final : public Audio {
public:
    /// Throws std::runtime_error if a sound's file is missing. `sounds` must outlive the host.
    SdlAudio(std::filesystem::path data_folder, std::span<const SoundInfo> sounds);
    ~SdlAudio() override;

    void play(Sound sound, int priority) override;
    void loop(Sound sound) override;
    void stop(Sound sound) override;
    void stop_all() override;
    void pause(Sound sound) override;
    void resume(Sound sound) override;
    [[nodiscard]] bool is_playing(Sound sound) const override;

    void set_gain(Sound sound, double gain, double milliseconds) override;
    void set_master_gain(double gain) override;
    void advance(double seconds) override;

private:
    class Device;

    [[nodiscard]] std::filesystem::path file_of(const SoundInfo& sound) const;
    void start(Sound sound, int priority, bool looped);
    void set_paused(Sound sound, bool paused);
    [[nodiscard]] bool audible() const;

    std::filesystem::path data_folder_;
    std::span<const SoundInfo> sounds_;
    std::vector<std::optional<std::vector<std::int16_t>>> decoded_;
    std::optional<Sound> streaming_;

    /// The device's thread takes SDL's lock and then this one: never call SDL while holding it.
    mutable std::mutex mutex_;
    Mixer mixer_;
    std::unique_ptr<Device> device_; ///< Last, so that its thread ends before what it reads.
};

} // namespace murk
