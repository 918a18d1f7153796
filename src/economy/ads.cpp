/*
 * Defines the objects that deal with ads in a room. The video button and the two trial buttons go
 * through the AdControl found under Kind::o_control, which knows what is loaded, while the objects
 * for banner removal and the display slot call the ad port directly. Those act once, in on_create,
 * so creating one is the command itself.
 */
#include "economy/ad_control.hpp"
#include "economy/kinds.hpp"
#include "economy/money_slides.hpp"
#include "shell/button.hpp"

namespace murk {
namespace {

constexpr int display_slot = 0;

AdControl& ad_control(const Object& from) {
    return from.the<AdControl>(Kind::o_control);
}

/// A tap shows the video as it goes down, and asks for the next as it comes up.
class VideoButton final : public SlideIn {
public:
    VideoButton() : SlideIn{from_the_right} {}

private:
    enum Alarm { retry };

    void on_input() override {
        if (!mouse_clicks(*this, Mouse::release)) return;
        // The press has already spent the loaded video and its flag, so the same call now asks for
        // the next one.
        ad_control(*this).offer_video();
        spawn(Kind::obj_menuspark);
        // A release starts the retry alarm, which from then on rearms itself with 60.
        arm(retry, 20);
    }

    void on_step() override {
        // Full alpha needs a loaded video and no hourglass, so the button stays dim at 0.3 while
        // an hourglass counts down.
        alpha = ad_control(*this).rewarded_loaded() && !exists(Kind::obj_hourglass) ? 1 : 0.3;
        if (mouse_clicks(*this, Mouse::press)) ad_control(*this).offer_video();
    }

    void on_alarm(int /*retry*/) override {
        // A video that is loaded but not yet shown is left alone.
        if (!ad_control(*this).rewarded_loaded()) ad_control(*this).load_video();
        arm(retry, 60);
    }
};

class Hourglass final : public Object {
    enum Alarm { count_down };

    void on_create() override { arm(count_down, 60); }

    // The first count takes 60 and the sixty after it 57 each, so the hourglass lasts 60 + 60 * 57
    // = 3480.
    void on_alarm(int /*count_down*/) override {
        --time_;
        arm(count_down, 57);
    }

    void on_step() override {
        // Zero is still shown for one alarm period; the count ends at -1.
        if (time_ < 0) destroy();
    }

    void on_draw(Canvas& canvas) override {
        // Drawn first, so that the number lies on the picture.
        draw_self(canvas);
        canvas.pen = {Font::countdown};
        canvas.text(position + Vec{60, -25}, to_text(time_));
    }

    int time_ = 60;
};

class BannerRemover final : public Object {
    void on_create() override {
        if (on_windows()) return;
        ports().log.write("Remove banner");
        ports().ads.remove_banner();
    }
};

class BannerPlaceholder final : public Object {
    void on_create() override {
        if (on_windows()) destroy();
    }
};

class DisplayShower final : public Object {
    void on_create() override {
        AdNetwork& ads = ports().ads;
        ads.show_slot(display_slot, {});
        ads.move_slot(display_slot, bottom_centre(ports().window, ads.slot_size(display_slot)));
    }
};

class DisplayHider final : public Object {
    void on_create() override { ports().ads.hide_slot(display_slot); }
};

// What follows is for trying ads out, and stands in no room of the game.

class BannerTrial final : public Object {
    void on_step() override {
        if (mouse_clicks(*this, Mouse::press)) ad_control(*this).add_banner();
    }
};

class InterstitialTrial final : public Object {
    void on_step() override {
        // Set before the click is handled, so the picture tells what a tap in this step will do:
        // show the ad with spr_play, or load one with spr_image.
        sprite = ad_control(*this).interstitial_loaded() ? Sprite::spr_play : Sprite::spr_image;
        if (mouse_clicks(*this, Mouse::press)) ad_control(*this).offer_interstitial();
    }
};

/// The corner note of a trial build; a release leaves it empty.
class VersionNote final : public Object {
    void on_draw(Canvas& canvas) override {
        canvas.pen = {Font::small, Align::right, colours::white, canvas.pen.alpha};
        canvas.text(position, "");
    }
};

} // namespace

void add_ads(Kinds& kinds) {
    kinds.add<AdControl>(Kind::o_control, {});
    kinds.add<VideoButton>(Kind::obj_ads, {Sprite::obj_ads, Depth::button});
    kinds.add<Hourglass>(Kind::obj_hourglass, {Sprite::obj_hourglass, Depth::label});
    kinds.add<BannerRemover>(Kind::stopadd_obj, {});
    kinds.add<BannerPlaceholder>(Kind::objAddBanner, {});
    kinds.add<DisplayShower>(Kind::ad, {});
    kinds.add<DisplayHider>(Kind::noadsforhere, {});
    kinds.add<BannerTrial>(Kind::o_banner, {Sprite::o_banner, Depth::button});
    kinds.add<InterstitialTrial>(Kind::o_int, {Sprite::spr_image, Depth::button});
    kinds.add<VersionNote>(Kind::betaversion, {.depth = Depth::label});
}

} // namespace murk
