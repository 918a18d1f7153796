#pragma once

#include "shell/object.hpp"

namespace murk {

struct BodyPartStyle {
    std::span<const Sprite> pictures; ///< One is picked. With none, it keeps its kind's own.
    Scale scale;
    int top_speed = 5;
    double fade = 0.01;
};

/// Flies off spinning for as long as its animation lasts, then lies beneath the living and at last fades.
class BodyPart : public Object {
public:
    /// The style is kept by reference, for there are thousands at once: pass one from a constexpr table.
    explicit BodyPart(const BodyPartStyle* style) : style_{*style} {}

protected:
    /// A derived class has the alarms from `first_free_alarm` on.
    enum Alarm { start_fading, first_free_alarm };

    void on_create() override;
    void on_alarm(int alarm) override;

private:
    void on_step() override;
    void on_animation_end() override;

    const BodyPartStyle& style_;
    double spin_ = 0;
    bool fade_ = false;
};

} // namespace murk
