#pragma once

#include "shell/object.hpp"

namespace murk {

/// A new instance is animated once before it is drawn. Starting here, it shows its first frame first.
inline constexpr double before_first_frame = -1;

/// How a short-lived picture starts, what each frame does to it, and when it ends.
struct EffectStyle {
    Scale scale{};
    double alpha = 1;
    double angle = 0;
    Colour tint{};
    double frame = 0;
    double animation_speed = 1;
    double heading = Heading::right;
    double speed = 0;

    double spin = 0;    ///< Degrees a frame.
    Scale growth = 0;   ///< Added to the scale each frame.
    double fade = 0;    ///< Taken from the alpha each frame,
    int fade_after = 0; ///< once this many frames have passed.

    /// It ends once its alpha is below this; unless given, once it is 0 or less.
    double faintest = 2 * tolerance;
    int life = 0; ///< Unless 0, it ends after this many frames.
    bool ends_with_animation = false;
};

/// Flashes, rings, puffs, popups and stains: all that plays by itself and then removes itself.
class Effect : public Object {
public:
    /// The style is kept by reference, for there are thousands at once: pass one from a constexpr table.
    explicit Effect(const EffectStyle* style) : style_{*style} {}

protected:
    /// A derived class has the alarms from `first_free_alarm` on.
    enum Alarm { start_fading, end_of_life, first_free_alarm };

    void on_create() override;
    void on_alarm(int alarm) override;
    void on_step() override;
    void on_animation_end() override;
    /// Once it looks as it will: one that keeps still until it fades is laid down on the floor as a mark.
    void settle();

private:
    const EffectStyle& style_;
    bool fade_ = false;
};

} // namespace murk
