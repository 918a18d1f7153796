/*
 * Sounds reach the device by two routes: a streamed one is played by SDL_mixer as music, the
 * others are decoded whole at their first audible start and handed to mixer_. SDL_mixer calls back
 * on the device's thread once its music is in the buffer, and mixer_ then works on that same
 * buffer under mutex_. mixer_ is told of each start, streamed or not, so it alone answers
 * is_playing(). advance() frees the music of a finished stream and, if the device could not be
 * opened, moves the mix along.
 */
#include "platform/sdl/sdl_audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <functional>
#include <limits>
#include <stdexcept>
#include <utility>

namespace murk {

/// The library's share of the work: the device, decoding, and the one streamed sound.
class SdlAudio::Device {
public:
    using Mix = std::function<void(std::span<std::int16_t>)>;

    explicit Device(Mix mix) : mix_{std::move(mix)} {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
        // No change of format is allowed, so SDL converts for a device that wants another.
        open_ = Mix_OpenAudioDevice(Mixer::rate, AUDIO_S16SYS, 2, buffer_frames, nullptr, 0) == 0;
        // A failed opening gives the subsystem back here, because the destructor returns at once
        // when open_ is false.
        if (open_)
            Mix_SetPostMix(&Device::after_music, this);
        else
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // SDL_mixer holds the address of this object for its callback, so the object must stay where
    // it is.
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    ~Device() {
        if (!open_) return;
        // The callback goes first, so that none runs while the rest is taken down. The music has
        // to be freed before the device is closed; left to the member's own destructor, it would
        // be freed after.
        Mix_SetPostMix(nullptr, nullptr);
        music_.reset();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    [[nodiscard]] bool is_open() const { return open_; }

    /// Gives the left channel: the library widens a mono file to the device's two.
    static std::vector<std::int16_t> decode(const std::filesystem::path& file) {
        const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk{Mix_LoadWAV(file.string().c_str()),
                                                                         &Mix_FreeChunk};
        // A failure gives an empty vector, which start() keeps like any other result, so the file
        // is not tried again.
        if (!chunk) {
            report_unreadable(file);
            return {};
        }
        const auto stereo = as_samples(chunk->abuf, chunk->alen);
        // The channels alternate, left first: 8 bytes hold 4 samples, so mono gets 2 of them,
        // stereo[0] and stereo[2].
        std::vector<std::int16_t> mono(stereo.size() / 2);
        for (std::size_t i = 0; i < mono.size(); ++i)
            mono[i] = stereo[2 * i];
        return mono;
    }

    void stream(const std::filesystem::path& file, bool looped) {
        // Freeing the former piece also halts it. A count of -1 repeats without end, and 1 plays
        // once.
        music_.reset(Mix_LoadMUS(file.string().c_str()));
        if (!music_ || Mix_PlayMusic(music_.get(), looped ? -1 : 1) != 0) report_unreadable(file);
        // A new piece starts running. Were the flag still true, the next request to pause would
        // return early and change nothing.
        paused_ = false;
    }

    /// The game asks in every frame, and the library would wait for the device's thread each time.
    void pause_stream(bool paused) {
        if (std::exchange(paused_, paused) == paused) return;
        if (paused)
            Mix_PauseMusic();
        else
            Mix_ResumeMusic();
    }

    void end_stream() { music_.reset(); }

private:
    static constexpr int buffer_frames = 1024;

    static std::span<std::int16_t> as_samples(Uint8* bytes, std::size_t size) {
        return {reinterpret_cast<std::int16_t*>(bytes), size / sizeof(std::int16_t)};
    }

    static void after_music(void* device, Uint8* bytes, int size) {
        static_cast<Device*>(device)->mix_(as_samples(bytes, static_cast<std::size_t>(size)));
    }

    /// One damaged sound is no reason to end a run.
    static void report_unreadable(const std::filesystem::path& file) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "cannot play %s: %s", file.string().c_str(),
                     Mix_GetError());
    }

    Mix mix_;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, &Mix_FreeMusic};
    bool open_ = false;
    bool paused_ = false;
};

SdlAudio::SdlAudio(std::filesystem::path data_folder, std::span<const SoundInfo> sounds)
    : data_folder_{std::move(data_folder)}, sounds_{sounds}, decoded_(sounds.size()), mixer_{sounds} {
    // A missing file is found here, before anything plays; a damaged one shows only when it is
    // first started, and is logged.
    for (const SoundInfo& sound : sounds_)
        if (const auto file = file_of(sound); !std::filesystem::is_regular_file(file))
            throw std::runtime_error{"missing sound file " + file.string()};
}

SdlAudio::~SdlAudio() = default;

std::filesystem::path SdlAudio::file_of(const SoundInfo& sound) const {
    return data_folder_ / "sound" / (std::string{sound.name} + ".ogg");
}

bool SdlAudio::audible() const {
    return device_ && device_->is_open();
}

void SdlAudio::start(Sound sound, int priority, bool looped) {
    if (!device_) {
        device_ = std::make_unique<Device>([this](std::span<std::int16_t> stream) {
            const std::scoped_lock lock{mutex_};
            mixer_.mix(stream);
        });
    }

    const SoundInfo& info = sounds_[index_of(sound)];
    auto& decoded = decoded_[index_of(sound)];
    // A streamed sound leaves its slot in decoded_ empty and enters mixer_ below without samples,
    // as does a sound first started without a device.
    if (audible() && info.streamed) {
        device_->stream(file_of(info), looped);
        streaming_ = sound;
    } else if (audible() && !decoded) {
        decoded = Device::decode(file_of(info));
    }

    // Locked only now, since opening, streaming and decoding all call SDL.
    const std::scoped_lock lock{mutex_};
    mixer_.start(sound, decoded ? Mixer::Samples{*decoded} : Mixer::Samples{}, priority, looped);
}

void SdlAudio::play(Sound sound, int priority) {
    start(sound, priority, false);
}

void SdlAudio::loop(Sound sound) {
    start(sound, std::numeric_limits<int>::max(), true);
}

void SdlAudio::stop(Sound sound) {
    const std::scoped_lock lock{mutex_};
    // Only mixer_ is told. The music of a streamed sound is freed in advance(), once mixer_ no
    // longer reports it as playing.
    mixer_.stop(sound);
}

void SdlAudio::stop_all() {
    const std::scoped_lock lock{mutex_};
    mixer_.stop_all();
}

void SdlAudio::set_paused(Sound sound, bool paused) {
    // streaming_ is set only after device_ has been made, and device_ is not reset afterwards, so
    // it is not null here.
    if (streaming_ == sound) device_->pause_stream(paused);
    const std::scoped_lock lock{mutex_};
    mixer_.set_paused(sound, paused);
}

void SdlAudio::pause(Sound sound) {
    set_paused(sound, true);
}

void SdlAudio::resume(Sound sound) {
    set_paused(sound, false);
}

bool SdlAudio::is_playing(Sound sound) const {
    const std::scoped_lock lock{mutex_};
    return mixer_.is_playing(sound);
}

void SdlAudio::set_gain(Sound sound, double gain, double milliseconds) {
    const std::scoped_lock lock{mutex_};
    mixer_.set_gain(sound, gain, milliseconds / 1000);
}

void SdlAudio::set_master_gain(double gain) {
    const std::scoped_lock lock{mutex_};
    mixer_.set_master_gain(gain);
}

void SdlAudio::advance(double seconds) {
    // is_playing() takes mutex_ itself, and a std::mutex cannot be taken twice by one thread, so
    // this stays ahead of the lock below.
    if (streaming_ && !is_playing(*streaming_)) {
        device_->end_stream();
        streaming_.reset();
    }

    const std::scoped_lock lock{mutex_};
    mixer_.advance(seconds);
    if (device_ && !device_->is_open()) {
        // No device draws the mix, so the frames have to.
        std::vector<std::int16_t> unheard(2 * static_cast<std::size_t>(seconds * Mixer::rate));
        mixer_.mix(unheard);
    }
}

} // namespace murk
