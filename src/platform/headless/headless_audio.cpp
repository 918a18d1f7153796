#include "platform/headless/headless_audio.hpp"

#include <algorithm>
#include <limits>

namespace murk {

void HeadlessAudio::start(Sound sound, double seconds) {
    Track& started = track(sound);
    ++started.times_started;
    started.seconds_left = std::max(started.seconds_left, seconds);
    started.paused = false;
}

void HeadlessAudio::play(Sound sound, int /*priority*/) {
    start(sound, sounds_[index_of(sound)].seconds);
}

void HeadlessAudio::loop(Sound sound) {
    start(sound, std::numeric_limits<double>::infinity());
}

void HeadlessAudio::stop_all() {
    for (Track& each : tracks_)
        each.seconds_left = 0;
}

void HeadlessAudio::advance(double seconds) {
    for (Track& each : tracks_)
        if (!each.paused) each.seconds_left = std::max(each.seconds_left - seconds, 0.0);
}

} // namespace murk
