// What the stats page shows of each stat. None of it takes input: the row beneath is the button.

#include "economy/kinds.hpp"
#include "economy/slides.hpp"
#include "economy/stats.hpp"

namespace murk {
namespace {

// Keeps a reference to its row, so the `Stat` must outlive the display, as the rows of `stats` do.
class StatDisplay : public SlideIn {
public:
    StatDisplay(const Stat* shown, Slide slide) : SlideIn{slide}, stat_{*shown} {}

protected:
    [[nodiscard]] const Stat& stat() const { return stat_; }

private:
    const Stat& stat_;
};

class Bar : public StatDisplay {
public:
    using StatDisplay::StatDisplay;

private:
    // Zero to four steps need five pictures. A damage value of 1.5 is (1.5 - 1) / 0.25 = 2 steps
    // and shows `bars3`. A value between two steps matches none and leaves the picture as it was.
    void on_end_step() override {
        constexpr Sprite levels[]{Sprite::bars1, Sprite::bars2, Sprite::bars3, Sprite::bars4, Sprite::bars5};
        for (int level = 0; level <= Stat::steps; ++level)
            if (same(stat().steps_taken(state()), level)) sprite = levels[level];
    }
};

// Inherits the choice of picture from `Bar`, so it shows the same level while it grows and fades.
// From full alpha, 0.04 a frame takes 25 frames.
class Flash final : public Bar {
public:
    using Bar::Bar;

private:
    void on_step() override {
        scale += 0.09;
        alpha -= 0.04;
    }
};

class Plus final : public StatDisplay {
public:
    using StatDisplay::StatDisplay;

private:
    // The order is that of the picture's frames.
    enum Frame { for_sale, at_limit };

    void on_end_step() override {
        // The frames stand for states, so the picture must not run through them by itself.
        animation_speed = 0;
        if (stat().can_improve(state())) frame = for_sale;
        if (same(stat().steps_taken(state()), Stat::steps)) frame = at_limit;
    }
};

class Slider final : public SlideIn {
public:
    using SlideIn::SlideIn;

    // A second call while it shakes sets the alarm anew, for 20 more frames.
    void shake() {
        shake_ = true;
        arm(settle, 20);
    }

private:
    enum Alarm { settle };

    void on_alarm(int /*settle*/) override { shake_ = false; }
    void on_step() override {
        // Width and height are drawn separately, between 80 and 120 percent; at rest the scale
        // goes back to its default.
        scale = shake_ ? Scale{random().real(0.8, 1.2), random().real(0.8, 1.2)} : Scale{};
    }

    bool shake_ = false;
};

} // namespace

// The stat must already be raised when this is called, so that the flash shows the new level.
// Without a bar or slider in the room, nothing happens.
void celebrate_upgrade(Object& from, const Stat& stat) {
    from.each(stat.bar, [&](const Instance& bar) { from.spawn(stat.flash, bar.position); });
    from.each<Slider>(stat.slider, [](Slider& slider) { slider.shake(); });
}

void add_stat_displays(Kinds& kinds) {
    for (const Stat& stat : stats) {
        kinds.add<Slider>(stat.slider, {.sprite = stat.emblem, .depth = Depth::label}, from_the_right);
        kinds.add<Bar>(stat.bar, {.sprite = Sprite::bars1, .depth = Depth::label}, &stat, from_the_right);
        // Needs no slide of its own, for it is spawned where the bar is.
        kinds.add<Flash>(stat.flash, {.sprite = Sprite::bars1, .depth = Depth::label}, &stat, Slide{});
        kinds.add<Plus>(stat.plus, {.sprite = Sprite::plusbutton, .depth = Depth::label}, &stat, from_below);
    }
}

} // namespace murk
