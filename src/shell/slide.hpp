#pragma once

#include "shell/object.hpp"

namespace murk {

/// The way in which something slides into place when it is created.
struct Slide {
    double heading = Heading::right;
    double speed = 0;
    int frames = 1;

    /// Where a room must place it for it to come to rest at `rest`.
    [[nodiscard]] Vec start_for(Vec rest) const { return rest - along(heading, speed * (frames - 1)); }
    void start(Instance& instance) const { instance.glide(heading, speed, frames); }
};

/// A picture that slides in.
class SlideIn : public Object {
public:
    explicit SlideIn(Slide slide) : slide_{slide} {}

protected:
    void on_create() override { slide_.start(*this); }

private:
    Slide slide_;
};

} // namespace murk
