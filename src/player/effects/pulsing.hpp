#pragma once

#include "player/effects/scattered.hpp"

namespace murk {

/// Shrinks and swells in turn, to catch the eye: drops, their spinners, and auras.
class Pulsing : public Scattered {
public:
    using Scattered::Scattered;

protected:
    enum Alarm { turn_of_pulse = Effect::first_free_alarm, first_free_alarm };

    void on_create() override {
        Scattered::on_create();
        arm(turn_of_pulse, half_period);
    }

    void on_alarm(int alarm) override {
        Scattered::on_alarm(alarm);
        if (alarm != turn_of_pulse) return;
        sizegrow_ = !sizegrow_;
        arm(turn_of_pulse, half_period);
    }

    void on_step() override {
        Scattered::on_step();
        scale += sizegrow_ ? 0.01 : -0.01;
    }

private:
    static constexpr int half_period = 20;

    bool sizegrow_ = false;
};

} // namespace murk
