#pragma once

#include "shell/effect.hpp"

namespace murk {

/// An effect that spins through the air, in one of six ways.
class Tumbling : public Effect {
public:
    using Effect::Effect;

protected:
    void on_create() override {
        Effect::on_create();
        color_ = random().whole(static_cast<int>(std::size(spins)) - 1);
    }

    void on_step() override {
        Effect::on_step();
        if (land_) angle += spins[color_];
    }

    bool land_ = true; ///< It has yet to land.

private:
    static constexpr double spins[]{8, -8, 5, 3, -5, -3};

    int color_ = 0; ///< Which of the spins.
};

} // namespace murk
