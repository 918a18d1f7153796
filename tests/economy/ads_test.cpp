/*
 * Checks ads against a test host: tests click or spawn objects, feed in network replies through
 * report, and read the save, the dialogs and the log. Trial controls get a room built for them,
 * since the game's rooms hold none; the tests on payment use the game's own gold room.
 */
#include "economy/free_gold/ad_control.hpp"
#include "rooms/game_content.hpp"
#include "support/test.hpp"

namespace murk {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

Play enter_trial_room(Device device) {
    const RoomLayout trials{
        menu_size,
        no_sprite,
        {{Kind::o_control}, {Kind::o_banner, {300, 200}}, {Kind::o_int, {300, 400}}, {Kind::betaversion}}};
    // The two platforms get different banner ids, so that a line in the log reveals which one was
    // read.
    return Play{{},
                Room::creditsroom,
                {.device = device,
                 .layout = trials,
                 .more_settings = "[Services]\nbanner_id_ios=apple\nbanner_id_android=pear\n"}};
}

void report(Play& play, const char* type, double id = AdNetwork::reply_id, double loaded = 0) {
    // A reply waits in the queue until a frame reads it, hence the run below. The defaults make a
    // reply with the network's own id that says nothing is loaded.
    play.host.http.arriving.push_back(
        {Reply::Source::ad_network, {{{"id", id}, {"type", type}, {"loaded", loaded}}}});
    play.run();
}

TEST(Ads, AVideoPaysAfterItClosesAndTheHourglassDimsItsButton) {
    Play play{{}, Room::earngoldroom, {.device = Device::android}};
    // Read before a frame has been run, when the button still has its dimmed look.
    EXPECT_EQ(play.the(Kind::obj_ads).alpha, 0.3);
    EXPECT_EQ(play.run().the(Kind::obj_ads).alpha, 1);

    play.click(Kind::obj_ads);
    EXPECT_THAT(play.host.dialogs.shown, ElementsAre(testing::_, "You Earned 3 Gold Coins!"));
    // The coins are checked once the hourglass is there, at most 80 frames on.
    play.run_until([&] { return play.exists(Kind::obj_hourglass); }, 80);
    EXPECT_EQ(play.saved("zombiecoins"), 3);
    EXPECT_TRUE(play.shows("60"));
    EXPECT_TRUE(play.the<AdControl>(Kind::o_control).rewarded_loaded());
    EXPECT_EQ(play.the(Kind::obj_ads).alpha, 0.3);

    // That is 3480 frames, inside the limit of 4000, which ends a wait that would otherwise go on
    // for ever.
    EXPECT_EQ(play.run_until([&] { return !play.exists(Kind::obj_hourglass); }, 4000), 60 + 60 * 57);
    EXPECT_EQ(play.run().the(Kind::obj_ads).alpha, 1);
}

TEST(Ads, OnlyTheNetworksOwnCloseEventPaysAndOnlyOnPhones) {
    // The other rows differ from the paying first one in a single point: the id, the event type or
    // the device.
    const struct {
        Device device;
        double id;
        const char* type;
        int gold;
    } events[]{
        {Device::ios, 9817, "rewardedvideo_adclosed", 3},
        {Device::ios, 9818, "rewardedvideo_adclosed", 0},
        {Device::ios, 9817, "rewardedvideo_videowatched", 0},
        {Device::windows, 9817, "rewardedvideo_adclosed", 0},
    };
    for (const auto& [device, id, type, gold] : events) {
        Play play{{}, Room::earngoldroom, {.device = device}};
        report(play, type, id);
        EXPECT_EQ(play.run(80).saved("zombiecoins"), gold) << device << ' ' << id << ' ' << type;
    }
}

TEST(Ads, AVideoIsLoadedWhenTheNetworkSaysSoWhateverElseItSays) {
    for (const double id : {AdNetwork::reply_id, AdNetwork::reply_id + 1}) {
        Play play = enter_trial_room(Device::android);
        AdControl& control = play.run().the<AdControl>(Kind::o_control);
        // Offering uses up the loaded video, so the flag starts false and the report alone can
        // raise it.
        control.offer_video();
        play.run();
        ASSERT_FALSE(control.rewarded_loaded()) << "it was shown";
        // Loaded is sent as 0, yet the event's type decides, provided that the id is the network's
        // own.
        report(play, "rewardedvideo_adloaded", id, 0);
        EXPECT_EQ(control.rewarded_loaded(), id == AdNetwork::reply_id) << id;
    }
}

TEST(Ads, TheTrialButtonsAddABannerAndShowAnInterstitial) {
    Play play = enter_trial_room(Device::ios);
    play.click(Kind::o_banner);
    EXPECT_THAT(play.host.log.lines, Contains("ads: add banner apple type 6"));
    EXPECT_THAT(play.host.log.lines, Contains("ads: move banner to 800,1030"));

    EXPECT_TRUE(play.shows(Sprite::spr_play));
    play.click(Kind::o_int);
    EXPECT_THAT(play.host.log.lines, Contains("ads: show interstitial"));
    // Here the loaded field does count: its default of 0 means failure, and the button changes its
    // picture until the next click.
    report(play, "interstitial_load");
    EXPECT_TRUE(play.shows(Sprite::spr_image)) << "that load failed";
    EXPECT_TRUE(play.click(Kind::o_int).shows(Sprite::spr_play));
}

TEST(Ads, WhatIsForTryingOutStandsInNoRoom) {
    // Walks the built content, so a trial object left in a layout is caught without entering its
    // room.
    const Content content = game_content();
    for (const RoomLayout& room : content.rooms)
        for (const Placement& placement : room.placements)
            EXPECT_THAT(placement.kind, testing::Not(testing::AnyOf(Kind::o_banner, Kind::o_int,
                                                                    Kind::betaversion, Kind::obj_facebook)));
}

TEST(Ads, TheBannerIsLeftAloneOnWindows) {
    for (const Device device : all_devices) {
        Play play = enter_trial_room(device);
        // On Windows neither object may say a word to the host, and objAddBanner must be gone as
        // soon as it is spawned.
        play.spawn(Kind::stopadd_obj);
        play.spawn(Kind::objAddBanner);
        EXPECT_EQ(play.exists(Kind::objAddBanner), device != Device::windows);
        if (device == Device::windows)
            EXPECT_THAT(play.host.log.lines, IsEmpty());
        else
            EXPECT_THAT(play.host.log.lines, Contains("ads: remove banner"));
    }
}

TEST(Ads, TheDisplayIsShownAtTheBottomAndHiddenAgain) {
    Play play = enter_trial_room(Device::windows);
    play.spawn(Kind::ad);
    play.spawn(Kind::noadsforhere);
    // An exact list, so the order counts: the slot is shown, then moved, and hidden by the second
    // object.
    EXPECT_THAT(play.host.log.lines,
                ElementsAre("ads: show slot 0 at 0,0", "ads: move slot 0 to 800,1030", "ads: hide slot 0"));
}

} // namespace
} // namespace murk
