/*
 * Imitates audio by bookkeeping alone. Each request is logged and changes the state of its track,
 * and `advance` ends the frame by publishing the log and running down the time left.
 */
#include "platform/headless/headless_audio.hpp"

#include <algorithm>
#include <limits>

namespace murk {

void HeadlessAudio::start(Sound sound, double seconds) {
    Track& started = track(sound);
    ++started.times_started;
    // The longest voice counts: starting 1 second with 3 left keeps 3, and a loop stays infinite.
    started.seconds_left = std::max(started.seconds_left, seconds);
    started.paused = false;
}

void HeadlessAudio::play(Sound sound, int priority) {
    calls_.push_back({.verb = Call::Verb::play, .sound = sound, .amount = static_cast<double>(priority)});
    start(sound, sounds_[index_of(sound)].seconds);
}

void HeadlessAudio::loop(Sound sound) {
    calls_.push_back({.verb = Call::Verb::loop, .sound = sound});
    start(sound, std::numeric_limits<double>::infinity());
}

void HeadlessAudio::stop(Sound sound) {
    calls_.push_back({.verb = Call::Verb::stop, .sound = sound});
    track(sound).seconds_left = 0;
}

void HeadlessAudio::stop_all() {
    calls_.push_back({.verb = Call::Verb::stop_all});
    for (Track& each : tracks_)
        each.seconds_left = 0;
}

void HeadlessAudio::pause(Sound sound) {
    calls_.push_back({.verb = Call::Verb::pause, .sound = sound});
    // Only a sound with time left can be paused. While paused it still counts as playing, because
    // its time stands still.
    track(sound).paused = is_playing(sound);
}

void HeadlessAudio::resume(Sound sound) {
    calls_.push_back({.verb = Call::Verb::resume, .sound = sound});
    track(sound).paused = false;
}

void HeadlessAudio::set_gain(Sound sound, double gain, double milliseconds) {
    calls_.push_back(
        {.verb = Call::Verb::set_gain, .sound = sound, .amount = gain, .milliseconds = milliseconds});
    // The target holds at once; the fade's duration is merely logged.
    track(sound).gain = gain;
}

void HeadlessAudio::set_master_gain(double gain) {
    calls_.push_back({.verb = Call::Verb::set_master_gain, .amount = gain});
    master_gain_ = gain;
}

void HeadlessAudio::advance(double seconds) {
    // Swapping reuses both buffers. Calls made after this belong to the next frame.
    std::swap(last_frame_, calls_);
    calls_.clear();
    // Infinity less any finite time stays infinite, so loops last until they are stopped.
    for (Track& each : tracks_)
        if (!each.paused) each.seconds_left = std::max(each.seconds_left - seconds, 0.0);
}

} // namespace murk
