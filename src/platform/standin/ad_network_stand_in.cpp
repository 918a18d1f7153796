/*
 * Answers advertisement calls locally: each is logged, and those that put something on the screen
 * go to the system dialogs. Replies are not delivered from within the call but queue up in order
 * until the game collects them. Loads need no earlier set-up, and showing does not check that
 * anything was loaded.
 */
#include "platform/standin/ad_network_stand_in.hpp"

#include "platform/frame/hand_over.hpp"
#include "platform/frame/reals.hpp"

namespace murk {
namespace {

std::string place(Vec at) {
    return to_text(at.x) + ',' + to_text(at.y);
}

} // namespace

// All replies have the same shape and the same id, so the game can tell them apart only by type.
// The loaded value is present even in replies that do not concern loading.
void AdNetworkStandIn::answer(const char* type) {
    answers_.push_back({Reply::Source::ad_network, {{{"id", reply_id}, {"type", type}, {"loaded", 1.0}}}});
}

void AdNetworkStandIn::collect(std::vector<Reply>& replies) {
    hand_over(answers_, replies);
}

void AdNetworkStandIn::set_up(std::string_view interstitial_id, std::string_view app_id) {
    note("set up " + std::string{interstitial_id} + ' ' + std::string{app_id});
}

void AdNetworkStandIn::load_interstitial() {
    note("load interstitial");
    answer("interstitial_load");
}

// Unlike the rewarded video, this queues no reply.
void AdNetworkStandIn::show_interstitial() {
    note("show interstitial");
    dialogs_.tell("Advertisement (placeholder)");
}

void AdNetworkStandIn::load_rewarded_video(std::string_view id) {
    note("load rewarded video " + std::string{id});
    answer("rewardedvideo_adloaded");
}

// Queues the four stages in the order opened, started, watched, closed. The last two follow
// whatever happens in the box, so the video always counts as watched.
void AdNetworkStandIn::show_rewarded_video() {
    note("show rewarded video");
    answer("rewardedvideo_adopened");
    answer("rewardedvideo_videostarted");
    dialogs_.tell("Rewarded video (placeholder)");
    answer("rewardedvideo_videowatched");
    answer("rewardedvideo_adclosed");
}

void AdNetworkStandIn::add_banner(std::string_view id, int type) {
    note("add banner " + std::string{id} + " type " + to_text(type));
    dialogs_.notify("Banner advertisement (placeholder)");
    answer("banner_load");
}

void AdNetworkStandIn::move_banner(Vec to) {
    note("move banner to " + place(to));
}

// Slots get a notice but no reply, whereas a banner also reports that it has loaded.
void AdNetworkStandIn::show_slot(int slot, Vec at) {
    note("show slot " + to_text(slot) + " at " + place(at));
    dialogs_.notify("Advertisement (placeholder)");
}

void AdNetworkStandIn::move_slot(int slot, Vec to) {
    note("move slot " + to_text(slot) + " to " + place(to));
}

void AdNetworkStandIn::hide_slot(int slot) {
    note("hide slot " + to_text(slot));
}

} // namespace murk
