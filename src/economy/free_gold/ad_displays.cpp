// What shows and hides banners and the platform's own ad display.

#include "economy/free_gold/ad_control.hpp"
#include "economy/kinds.hpp"
#include "shell/button.hpp"

namespace murk {
namespace {

constexpr int display_slot = 0;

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

void add_ad_displays(Kinds& kinds) {
    kinds.add<BannerRemover>(Kind::stopadd_obj, {});
    kinds.add<BannerPlaceholder>(Kind::objAddBanner, {});
    kinds.add<DisplayShower>(Kind::ad, {});
    kinds.add<DisplayHider>(Kind::noadsforhere, {});
    kinds.add<BannerTrial>(Kind::o_banner, {.sprite = Sprite::o_banner, .depth = Depth::button});
    kinds.add<InterstitialTrial>(Kind::o_int, {.sprite = Sprite::spr_image, .depth = Depth::button});
    kinds.add<VersionNote>(Kind::betaversion, {.depth = Depth::label});
}

} // namespace murk
