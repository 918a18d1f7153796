#pragma once

#include "harness/play.hpp"

namespace murk {

/// What must hold after every frame, whatever the player does.
class Watchdog {
public:
    explicit Watchdog(Play& play) : play_{play}, first_{play.state()}, previous_{first_} {}

    /// Throws at the first thing that is wrong.
    void check();

private:
    void check_purses() const;
    void check_purchases() const;
    void check_dialogs();
    void check_loops() const;

    Play& play_;
    Saved first_;
    Saved previous_;
    int frames_locked_for_nothing_ = 0;
};

} // namespace murk
