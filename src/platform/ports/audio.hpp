#pragma once

#include "platform/ports/ids.hpp"

#include <string_view>

namespace murk {

/// What the bake knows of a sound. Its file is `sound/<name>.ogg` in the data folder.
struct SoundInfo {
    std::string_view name;
    double seconds = 0;
    bool streamed = false; ///< Music: decoded as it plays, one at a time.
    bool speech = false;   ///< Everything else steps back while it is heard.
};

/// A sound can play several times at once; every call but `play` concerns all its voices.
class Audio {
public:
    static constexpr int normal_priority = 10;

    virtual ~Audio() = default;

    /// When every voice is busy, the new sound takes the oldest one of no higher priority.
    virtual void play(Sound sound, int priority) = 0;
    virtual void loop(Sound sound) = 0;
    virtual void stop(Sound sound) = 0;
    virtual void stop_all() = 0;
    virtual void pause(Sound sound) = 0;
    virtual void resume(Sound sound) = 0;
    /// A paused sound counts as playing.
    [[nodiscard]] virtual bool is_playing(Sound sound) const = 0;

    /// Fades from the present gain, replacing any fade under way. The gain outlasts the voices.
    virtual void set_gain(Sound sound, double gain, double milliseconds) = 0;
    virtual void set_master_gain(double gain) = 0;

    /// Called once a frame, to move the fades on.
    virtual void advance(double seconds) = 0;
};

} // namespace murk
