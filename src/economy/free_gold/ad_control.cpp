/*
 * Keeps the ad ids and a record of what has been loaded. Except on Windows, each room start sets
 * up the network and asks for an interstitial and a video; replies later raise the loaded flags,
 * and the two offer methods spend them. A closed video arms an alarm, which spawns the coin award
 * and the hourglass.
 */
#include "economy/free_gold/ad_control.hpp"

#include "economy/kinds.hpp"

namespace murk {

AdControl& ad_control(const Object& from) {
    return from.the<AdControl>(Kind::o_control);
}

Vec bottom_centre(const Window& window, Vec ad_size) {
    // In a window of 1280 by 720, an ad of 320 by 50 goes to (480, 670).
    const Vec spare = window.size() - ad_size;
    return {spare.x / 2, spare.y};
}

void AdControl::add_banner() const {
    constexpr int banner_type = 6;
    ports().ads.add_banner(banner_id_, banner_type);
}

void AdControl::load_video() const {
    ports().ads.load_rewarded_video(rewarded_id_);
}

void AdControl::offer_interstitial() {
    if (interstitial_loaded_)
        ports().ads.show_interstitial();
    else
        ports().ads.load_interstitial();
    // Cleared on both paths: a shown ad is used up, and a requested one counts once on_reply
    // reports it.
    interstitial_loaded_ = false;
}

void AdControl::offer_video() {
    if (rewarded_loaded_)
        ports().ads.show_rewarded_video();
    else
        load_video();
    rewarded_loaded_ = false;
}

std::string AdControl::id(std::string_view name, std::string_view fallback) const {
    // On iOS, banner_id becomes banner_id_ios; any other device gets the Android ending.
    const auto key = std::string{name} + (device() == Device::ios ? "_ios" : "_android");
    return setting({key, fallback});
}

void AdControl::on_room_start() {
    if (on_windows()) return;
    const auto ads_app_id = id("ads_app_id", "example-publisher~0000000001");
    const auto interstitial_id = id("interstitial_id", "example-publisher/0000000002");
    banner_id_ = id("banner_id", "example-publisher/0000000003");
    rewarded_id_ = id("rewarded_id", "example-publisher/0000000004");

    // Has to come before load_interstitial, which takes no id of its own.
    ports().ads.set_up(interstitial_id, ads_app_id);
    ports().ads.load_interstitial();
    load_video();
}

void AdControl::on_reply(const Reply& reply) {
    if (on_windows() || reply.source != Reply::Source::ad_network) return;
    if (reply.values.number("id") != AdNetwork::reply_id) return;

    const std::string_view type = reply.values.text("type");
    // Tested for the banner and the interstitial; for a video the type text alone says that it is
    // loaded.
    const bool loaded = reply.values.number("loaded") == 1;
    Log& log = ports().log;
    if (type == "banner_load" && loaded) {
        ports().ads.move_banner(bottom_centre(ports().window, ports().ads.banner_size()));
        log.write("Banner loaded");
    } else if (type == "interstitial_load" && loaded) {
        interstitial_loaded_ = true;
        log.write("Interstitial loaded");
    } else if (type == "rewardedvideo_adloaded") {
        rewarded_loaded_ = true;
        log.write("Rewarded loaded");
    } else if (type == "rewardedvideo_adopened") {
        log.write("Rewarded Opened");
    } else if (type == "rewardedvideo_videostarted") {
        log.write("Rewarded Startedd");
    } else if (type == "rewardedvideo_adclosed") { // Watched to its end or not.
        ports().dialogs.notify("You Earned 3 Gold Coins!");
        arm(video_award, 80);
    }
}

void AdControl::on_alarm(int /*video_award*/) {
    // The room must hold the coin counter and the video button, whose positions place the award
    // and the hourglass.
    const Vec counter = the(Kind::mainmenu_coinshow).position;
    spawn(Kind::obj_coin3, counter + Vec{-90, 60});
    spawn(Kind::bigafteryellow, counter);
    spawn(Kind::obj_hourglass, the(Kind::obj_ads).position + Vec{-30, 20});
}

void add_ad_control(Kinds& kinds) {
    kinds.add<AdControl>(Kind::o_control, {});
}

} // namespace murk
