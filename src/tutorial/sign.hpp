#pragma once

#include "shell/object.hpp"

namespace murk {

/// A banner, label or arrow: it fades in, dims while the player is beneath it, and fades out when asked.
class Sign : public Object {
public:
    bool fade = false;

protected:
    void on_create() override { alpha = 0; }
    void on_step() override { adjust_alpha(Kind::objplay_weapon); }

    void adjust_alpha(Kind dimmed_by);
};

struct Bob {
    double angle;            ///< Of the picture.
    double heading;          ///< Of the first swing.
    double speed_back = 2.8; ///< Slower than the first swing, the arrow creeps on.
};

/// A sign that swings to and fro.
class Arrow : public Sign {
public:
    explicit Arrow(Bob bob) : bob_{bob} {}

    static constexpr double swing_speed = 3;

protected:
    void on_create() override;

private:
    enum Alarm { swing_out, swing_back };

    void on_alarm(int alarm) override;

    Bob bob_;
};

} // namespace murk
