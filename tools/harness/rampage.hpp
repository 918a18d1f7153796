#pragma once

#include "harness/monkey.hpp"
#include "harness/watchdog.hpp"

namespace murk {

/// One game in the monkey's hands, under the watchdog's eye. Its number decides everything: successive
/// numbers go through every room of every device, and then again with another kind of save.
class Rampage {
public:
    explicit Rampage(std::uint64_t number);

    /// How many numbers it takes to begin once in every room of every device.
    [[nodiscard]] static std::size_t round_length();

    /// Plays for that long, or until the monkey quits the game, and then seeks the way out of the room.
    /// Throws what went wrong, with when and where.
    void run(int frames);
    void play_frame();

    [[nodiscard]] Play& play() { return play_; }
    [[nodiscard]] int frames_played() const { return frames_played_; }

private:
    void after_frame();

    std::uint64_t number_;
    Play play_;
    Monkey monkey_;
    Watchdog watchdog_;
    int frames_played_ = 0;
    int frames_unharmed_ = 0;
};

} // namespace murk
