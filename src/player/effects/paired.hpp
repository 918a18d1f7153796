#pragma once

#include "shell/effect.hpp"

namespace murk {

/// An effect that brings a second one, which goes its own way: a flash its spark, a siren its glow.
class Paired : public Effect {
public:
    Paired(const EffectStyle* style, Kind partner) : Effect{style}, partner_{partner} {}

protected:
    void on_create() override {
        Effect::on_create();
        spawn(partner_);
    }

private:
    Kind partner_;
};

} // namespace murk
