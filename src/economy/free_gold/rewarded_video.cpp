// The free-gold screen's video button, and the countdown that follows a video.

#include "economy/free_gold/ad_control.hpp"
#include "economy/kinds.hpp"
#include "economy/slides.hpp"
#include "shell/button.hpp"

namespace murk {
namespace {

/// A tap shows the video as it goes down, and asks for the next as it comes up.
class VideoButton final : public SlideIn {
public:
    VideoButton() : SlideIn{from_the_right} {}

private:
    enum Alarm { retry };
    static constexpr int first_retry = 20;

    void on_input() override {
        if (!mouse_clicks(*this, Mouse::release)) return;
        ad_control(*this).offer_video();
        spawn(Kind::obj_menuspark);
        arm(retry, first_retry);
    }

    void on_step() override {
        alpha = ad_control(*this).rewarded_loaded() && !exists(Kind::obj_hourglass) ? 1 : 0.3;
        if (!mouse_clicks(*this, Mouse::press)) return;
        // A video that covers the screen may keep the release from ever getting here.
        if (ad_control(*this).rewarded_loaded()) arm(retry, first_retry);
        ad_control(*this).offer_video();
    }

    void on_alarm(int /*retry*/) override {
        if (!ad_control(*this).rewarded_loaded()) ad_control(*this).load_video();
        arm(retry, 60);
    }
};

class Hourglass final : public Object {
    enum Alarm { count_down };

    void on_create() override { arm(count_down, 60); }

    void on_alarm(int /*count_down*/) override {
        --time_;
        arm(count_down, 57);
    }

    void on_step() override {
        if (time_ < 0) destroy();
    }

    void on_draw(Canvas& canvas) override {
        draw_self(canvas);
        canvas.pen = {Font::countdown};
        canvas.text(position + Vec{60, -25}, to_text(time_));
    }

    int time_ = 60;
};

} // namespace

void add_rewarded_video(Kinds& kinds) {
    kinds.add<VideoButton>(Kind::obj_ads, {.sprite = Sprite::obj_ads, .depth = Depth::button});
    kinds.add<Hourglass>(Kind::obj_hourglass, {.sprite = Sprite::obj_hourglass, .depth = Depth::label});
}

} // namespace murk
