#pragma once

#include "shell/effect.hpp"

namespace murk {

/// An effect of which no two look alike.
class Scattered : public Effect {
public:
    /// Draws what chance decides, over what the style has set.
    using Scatter = void (*)(Figure&, Random&);

    static void any_angle(Figure& figure, Random& random) { figure.angle = random.real(360); }

    explicit Scattered(const EffectStyle* style, Scatter scatter = any_angle)
        : Effect{style}, scatter_{scatter} {}

protected:
    void on_create() override {
        Effect::on_create();
        scatter_(*this, random());
        settle();
    }

private:
    Scatter scatter_;
};

} // namespace murk
