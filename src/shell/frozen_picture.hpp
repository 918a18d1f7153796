#pragma once

#include "shell/object.hpp"

namespace murk {

/// The last frame that was drawn, shown in place of a frozen room from the very frame of the freeze.
class FrozenPicture final : public Object {
public:
    explicit FrozenPicture(Screenshot State::*kept_in) : kept_in_{kept_in} {}

private:
    void on_create() override {
        state().*kept_in_ = world().take_screenshot();
        world().move_view({}); // A shake that froze would leave what lies over it askew.
    }

    void on_destroy() override { (state().*kept_in_).reset(); }
    void on_draw(Canvas& canvas) override { canvas.screenshot(state().*kept_in_, world().view()); }

    Screenshot State::*kept_in_;
};

} // namespace murk
