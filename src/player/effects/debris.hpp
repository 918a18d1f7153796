#pragma once

#include "player/effects/tumbling.hpp"

namespace murk {

struct DebrisStyle {
    EffectStyle effect;
    int top_speed;
    std::span<const Sprite> pictures{}; ///< One is picked. With none, it keeps its kind's own.
    bool starts_at_any_angle = true;
};

/// Casings and body parts: in the air for as long as their animation lasts, then beneath the living.
class Debris : public Tumbling {
public:
    explicit Debris(const DebrisStyle* style) : Tumbling{&style->effect}, style_{*style} {}

protected:
    void on_create() override;
    void on_animation_end() override;

private:
    const DebrisStyle& style_;
};

} // namespace murk
