/*
 * Turns voices into blocks of stereo samples. A voice begins in start as waiting, gets its level
 * in advance, and is rendered by mix into one of two buses, speech or crowd. The crowd is turned
 * down and limited harder while speech sounds, then both go through a final limiter. Stopping only
 * marks a voice: render glides it to silence, and mix_block removes it after that. There is no
 * lock here, so calls from several threads must be kept apart by the caller.
 */
#include "platform/sdl/mixer.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace murk {
namespace {

constexpr std::size_t block_frames = 256;
constexpr float full_scale = 32767;

/// Leaves room for an ordinary fight, so that the limiters work only in a crowd.
constexpr float headroom = 0.8F;
constexpr float final_ceiling = 0.89F;

/// What is allowed to the crowd, which is everything but speech.
struct Allowance {
    float gain;
    float ceiling;
};
constexpr Allowance alone{.gain = 1, .ceiling = 0.58F};
constexpr Allowance under_speech{.gain = 0.65F, .ceiling = 0.18F};

// The step that crosses from 0 to 1 in the given time: 0.01 seconds are 441 samples, so each moves
// by 1/441.
constexpr float per_sample(float seconds) {
    return 1 / (seconds * Mixer::rate);
}
constexpr float level_glide = per_sample(0.01F);
constexpr float duck_glide = per_sample(0.03F);
constexpr float return_glide = per_sample(0.4F);

// Lands exactly on the goal once it is within a step, which is why levels can be compared with 0
// elsewhere.
float approach(float value, float goal, float step) {
    return std::clamp(goal, value - step, value + step);
}

std::int16_t to_sample(float value) {
    return static_cast<std::int16_t>(std::clamp(value, -1.0F, 1.0F) * full_scale);
}

} // namespace

// The list of sounds is not copied and must outlive the mixer. Fades share its indices.
Mixer::Mixer(std::span<const SoundInfo> sounds) : sounds_{sounds}, fades_(sounds.size()) {}

void Mixer::start(Sound sound, Samples samples, int priority, bool looped) {
    // Copies that start together would only add up to one louder copy.
    const auto is_twin = [&](const Voice& voice) { return voice.plays(sound) && voice.waiting; };
    if (!looped && std::ranges::any_of(voices_, is_twin)) return;

    // The stream brings one streamed sound at a time, so a new one removes the old at once, before
    // room is counted.
    if (info(sound).streamed)
        std::erase_if(voices_, [&](const Voice& voice) { return info(voice.sound).streamed; });
    if (!make_room(sound, priority)) return;

    const auto listed = static_cast<std::size_t>(std::ceil(info(sound).seconds * rate));
    voices_.push_back({.sound = sound,
                       .samples = samples,
                       .length = samples.empty() ? listed : samples.size(),
                       .priority = priority,
                       .looped = looped});
}

// Too many copies stop the oldest copy, whatever its kind or priority. Too many voices stop the
// oldest that may give way, equal priority included; if there is none, the new sound is dropped.
// Victims still fade out, so voices_ can briefly hold more than max_voices.
bool Mixer::make_room(Sound sound, int priority) {
    const auto is_copy = [&](const Voice& voice) { return voice.plays(sound); };
    const auto gives_way = [&](const Voice& voice) {
        // A loop that was taken would never come back, and half a sentence is worse than none.
        const SoundInfo& other = info(voice.sound);
        const bool spared = voice.looped || other.speech || other.streamed;
        return !voice.stopped && !spared && voice.priority <= priority;
    };

    auto victim = voices_.end();
    if (std::ranges::count_if(voices_, is_copy) >= max_copies)
        victim = std::ranges::find_if(voices_, is_copy);
    else if (std::ranges::count(voices_, false, &Voice::stopped) >= max_voices)
        victim = std::ranges::find_if(voices_, gives_way);
    else
        return true;

    if (victim == voices_.end()) return false;
    victim->stopped = true;
    return true;
}

void Mixer::stop(Sound sound) {
    for (Voice& voice : voices_)
        if (voice.sound == sound) voice.stopped = true;
}

void Mixer::stop_all() {
    for (Voice& voice : voices_)
        voice.stopped = true;
}

// A paused voice glides to silence and then keeps its position, and is_playing still counts it.
void Mixer::set_paused(Sound sound, bool paused) {
    for (Voice& voice : voices_)
        if (voice.sound == sound) voice.paused = paused;
}

bool Mixer::is_playing(Sound sound) const {
    return std::ranges::any_of(voices_, [&](const Voice& voice) { return voice.plays(sound); });
}

void Mixer::set_gain(Sound sound, double gain, double seconds) {
    Fade& fade = fades_[index_of(sound)];
    fade.goal = gain;
    fade.seconds_left = seconds;
    if (seconds <= 0) fade.gain = gain;
}

void Mixer::set_master_gain(double gain) {
    master_gain_ = static_cast<float>(gain);
}

void Mixer::advance(double seconds) {
    for (Fade& fade : fades_) {
        if (fade.seconds_left <= 0) continue;
        // Taking a share of what is left gives a straight line: from 0 to 1 in 1 second, steps of
        // 0.25 give 0.25, then a third of the remaining 0.75, so 0.5. The cap at 1 makes a late
        // step land on the goal.
        fade.gain = std::lerp(fade.gain, fade.goal, std::min(seconds / fade.seconds_left, 1.0));
        fade.seconds_left -= seconds;
    }
    // Runs after the fades, and clears waiting before wanted_level looks at it, which would
    // otherwise give 0. The level is set without a glide, so the start of a sound is not softened.
    for (Voice& voice : voices_)
        if (std::exchange(voice.waiting, false)) voice.level = wanted_level(voice);
}

float Mixer::wanted_level(const Voice& voice) const {
    if (voice.waiting || voice.paused || voice.stopped) return 0;
    return static_cast<float>(fades_[index_of(voice.sound)].gain) * master_gain_ * headroom;
}

void Mixer::mix(std::span<std::int16_t> stream) {
    while (!stream.empty()) {
        const std::size_t size = std::min(stream.size(), 2 * block_frames);
        mix_block(stream.first(size));
        stream = stream.subspan(size);
    }
}

void Mixer::mix_block(std::span<std::int16_t> stream) {
    const std::size_t frames = stream.size() / 2;
    std::array<Stereo, block_frames> crowd{};
    std::array<Stereo, block_frames> speech{};

    bool speaking = false;
    for (Voice& voice : voices_) {
        const bool is_speech = info(voice.sound).speech;
        // Looks at the level rather than the voice, so speech that is paused or turned down to
        // nothing lets the crowd come back.
        speaking = speaking || (is_speech && voice.level > 0);
        // All voices must be rendered before the loop below writes the mix over the stream, as
        // streamed voices still read from it.
        render(voice, stream, std::span{is_speech ? speech : crowd}.first(frames));
    }
    // A stopped voice stays until its glide has reached 0; removing it earlier would click.
    std::erase_if(voices_, [](const Voice& voice) { return voice.stopped && voice.level == 0; });

    for (std::size_t i = 0; i < frames; ++i) {
        ducking_ = speaking ? approach(ducking_, 1, duck_glide) : approach(ducking_, 0, return_glide);
        const float gain = std::lerp(alone.gain, under_speech.gain, ducking_);
        const float ceiling = std::lerp(alone.ceiling, under_speech.ceiling, ducking_);

        // Speech skips this limiter and meets only the final one. Both run on silence too, since
        // they still hold delayed samples.
        const Stereo rest = crowd_limiter_({crowd[i].left * gain, crowd[i].right * gain}, ceiling);
        const Stereo all =
            final_limiter_({rest.left + speech[i].left, rest.right + speech[i].right}, final_ceiling);
        stream[2 * i] = to_sample(all.left);
        stream[2 * i + 1] = to_sample(all.right);
    }
}

void Mixer::render(Voice& voice, Samples stream, std::span<Stereo> bus) const {
    const bool streamed = info(voice.sound).streamed;
    const bool held = voice.waiting || voice.paused || voice.stopped;
    const float wanted = wanted_level(voice);

    for (std::size_t i = 0; i < bus.size(); ++i) {
        voice.level = approach(voice.level, wanted, level_glide);
        // Returns before the position moves, so a paused voice goes on from where it fell silent.
        // A voice whose gain is merely 0 keeps its time.
        if (held && voice.level == 0) return;

        const auto scaled = [&](float sample) { return sample * voice.level / full_scale; };
        if (streamed) {
            bus[i].left += scaled(stream[2 * i]);
            bus[i].right += scaled(stream[2 * i + 1]);
        } else if (!voice.samples.empty()) {
            const float mono = scaled(voice.samples[voice.position]);
            bus[i].left += mono;
            bus[i].right += mono;
        }

        // Streamed and sampleless voices are timed here as well, by the listed length.
        if (++voice.position < voice.length) continue;
        voice.position = 0;
        if (voice.looped) continue;
        voice.stopped = true;
        // Silenced at once, with no glide past the last sample, so that mix_block removes it after
        // this very block.
        voice.level = 0;
        return;
    }
}

} // namespace murk
