#include "player/kinds.hpp"
#include "shell/object.hpp"

namespace murk {
namespace {

struct StickLayout {
    Kind kind;
    Vec on_screen;
    bool State::*flag;
    Sprite knob;
};

constexpr StickLayout sticks[]{
    {Kind::analogcontrol, {1505, 825}, &State::anamove, Sprite::aim_knob},
    {Kind::analogcontrol2, {165, 825}, &State::anamove2, Sprite::walk_knob},
};

constexpr double knob_travel = 40;

/// Turns toward a finger in its box, keeps that angle, and holds its flag while the finger stays.
class TouchStick final : public Object {
public:
    explicit TouchStick(const StickLayout& layout) : layout_{layout} {}

private:
    void on_create() override {
        flag() = false;
        anchor();
    }

    void on_input() override {
        if (!input().key(Key::alt).pressed) return;
        if (last_touch_inside(true)) flag() = true;
        if (last_touch_inside(false)) flag() = false;
    }

    void on_step() override {
        const auto finger = last_touch_inside(true);
        if (finger) angle = direction_of(*finger - position);
        flag() = finger.has_value();
    }

    void on_end_step() override { anchor(); }

    void on_draw(Canvas& canvas) override {
        canvas.sprite({sprite, position});
        canvas.sprite({layout_.knob, position + along(angle, flag() ? knob_travel : 0)});
    }

    [[nodiscard]] bool& flag() const { return state().*layout_.flag; }

    void anchor() { position = Vec{world().view().left, world().view().top} + layout_.on_screen; }

    /// The place of the highest touch in the box that is down, or else of one that was lifted there.
    [[nodiscard]] std::optional<Vec> last_touch_inside(bool held) const {
        // Unturned, so that the box stays where the player sees it whichever way the stick points.
        const Rect box = Shape::of(sprite_info(), position, scale, 0).bounds();
        for (int slot = touch_count - 1; slot >= 0; --slot)
            if (input().touch(slot).held == held && box.contains(world().pointer(slot)))
                return world().pointer(slot);
        return std::nullopt;
    }

    StickLayout layout_;
};

/// Tells the aim stick from the walk stick.
class AimStickMarks final : public Object {
    void on_end_step() override { position = the(Kind::analogcontrol).position; }
};

} // namespace

void add_touch_sticks(Kinds& kinds) {
    for (const StickLayout& stick : sticks)
        kinds.add<TouchStick>(stick.kind, {.sprite = Sprite::stick_base, .depth = Depth::touch_stick}, stick);
    kinds.add<AimStickMarks>(Kind::object2, {.sprite = Sprite::object2, .depth = Depth::hud});
}

} // namespace murk
