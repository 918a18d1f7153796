/*
 * Checks the links in the earngoldroom that pay zombiecoins when pressed: the address each one
 * opens, the first and later rewards, and the limit of one payment per hour. Each test enters the
 * room through enter_free_gold, and most let gold_from press a link and measure the gain in the
 * saved file. The clock, the dialogs and the list of opened links all belong to play.host, so a
 * test sets the hour or the answer before the press and reads the links afterwards.
 */
#include "support/test.hpp"

namespace murk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The settings hold characters that need escaping: 4/2 must reach the address as 4%2F2 and a&b as
// a%26b. The web site is a whole address, so its slashes, question mark and equals sign stay and
// just the space becomes %20.
Play enter_free_gold(Device device, const Saved& save = {}) {
    return Play{save,
                Room::earngoldroom,
                {.device = device,
                 .more_settings = "[Services]\nfacebook_page_id=4/2\ntwitter_account=a&b\n"
                                  "instagram_account=c d\nweb_site=https://example.com/a b?c=d\n"}};
}

/// Holds the link for several frames, as a finger does, and waits for the reward.
double gold_from(Play& play, Kind link) {
    // The start is read from the live state but the end from the saved file, so a reward that was
    // paid and not saved shows up as too small a gain.
    const double before = play.state().zombiecoins;
    const Vec place = play.place_of(link);
    play.hold_at(place).run(6).release_at(place).run(46);
    return play.saved("zombiecoins") - before;
}

TEST(FreeGold, APressOpensItsLinkOnceAndTheFirstVisitPaysMoreEvenAtMidnight) {
    const struct {
        Device device;
        Kind link;
        std::string url;
        int first;
        int later;
    } links[]{
        {Device::ios, Kind::obj_faceme, "fb://page?id=4%2F2", 10, 2},
        {Device::android, Kind::obj_faceme, "fb://page/4%2F2", 10, 2},
        {Device::android, Kind::obj_twit, "twitter://user?screen_name=a%26b", 5, 1},
        {Device::ios, Kind::obj_inst, "instagram://user?username=c%20d", 5, 1},
        {Device::android, Kind::obj_quob, "https://example.com/a%20b?c=d", 5, 1},
    };
    for (const auto& [device, link, url, first, later] : links) {
        SCOPED_TRACE(url);
        Play play = enter_free_gold(device);
        // Hour 0 is the edge case: a zero could also be read as no hour at all, and the first
        // visit must still pay in full.
        play.host.clock.hour_of_day = 0;
        EXPECT_EQ(gold_from(play, link), first);
        EXPECT_EQ(play.the(link).frame, 1);
        EXPECT_EQ(play.saved("ach17"), link == Kind::obj_faceme);

        // The long run comes before gold_from reads its starting balance, so a badge's coins are
        // not counted as the link's. The new hour is what lets the link pay again.
        play.run(300).host.clock.hour_of_day = 1; // By now a badge has paid whatever it pays.
        EXPECT_EQ(gold_from(play, link), later);
        // Two visits give two entries, although each press was held for six frames.
        EXPECT_THAT(play.host.links.opened, ElementsAre(url, url));
        EXPECT_THAT(play.host.dialogs.shown, IsEmpty());
    }
}

TEST(FreeGold, InTheSameHourOnlyTheWebSitePaysAgain) {
    // This player took the first Facebook and web site rewards earlier, and Facebook's in hour 10.
    // Twitter is untouched, so it still pays 5 below while the web site pays its later rate of 1.
    Play play = enter_free_gold(Device::ios, {.gethourface = 10, .getgoldface = 1, .getgoldquob = 1});
    play.host.clock.hour_of_day = 10;
    EXPECT_EQ(gold_from(play, Kind::obj_faceme), 0);
    EXPECT_THAT(play.host.dialogs.shown,
                ElementsAre("Can only cash this freebee once an hour! Visit anyway?"));
    EXPECT_THAT(play.host.links.opened, IsEmpty());

    // Agreeing to the dialog opens the page but still pays 0: the hour limits the coins, not the
    // visit.
    play.host.dialogs.says_yes = true;
    EXPECT_EQ(gold_from(play, Kind::obj_faceme), 0);
    EXPECT_THAT(play.host.links.opened, ElementsAre("fb://page/4%2F2"));

    EXPECT_EQ(gold_from(play, Kind::obj_twit), 5);
    EXPECT_EQ(play.saved("gethourtwit"), 10);
    EXPECT_EQ(gold_from(play, Kind::obj_twit), 0);
    EXPECT_EQ(gold_from(play, Kind::obj_quob), 1);
    EXPECT_EQ(gold_from(play, Kind::obj_quob), 1);
}

TEST(FreeGold, LeavingEarlyLosesTheRewardButUsesUpTheHour) {
    Play play = enter_free_gold(Device::android);
    play.click(Kind::obj_inst).click(Kind::object107).run_until(Room::buyroom);
    // The clock has not moved since the first press, so coming back in the same hour pays nothing,
    // even though the first reward was cut off.
    EXPECT_EQ(gold_from(play.enter(Room::earngoldroom), Kind::obj_inst), 0);
    EXPECT_EQ(play.saved("zombiecoins"), 0);
}

TEST(FreeGold, TheNextVideoIsLoadedEvenIfTheLastOneSwallowedTheRelease) {
    Play play = enter_free_gold(Device::android);
    // The release lands at {0, 0}, away from the button, so the button cannot count on seeing it.
    play.hold_at(play.place_of(Kind::obj_ads)).run().release_at({0, 0}).run(100);
    EXPECT_EQ(play.saved("zombiecoins"), 3);
    // The hourglass has to go within 4000 frames, and an alpha of 1 then shows the button fully
    // visible again.
    play.run_until([&] { return !play.exists(Kind::obj_hourglass); }, 4000);
    EXPECT_EQ(play.run().the(Kind::obj_ads).alpha, 1);
}

TEST(FreeGold, ThePlainPageLinkPaysNothing) {
    Play play = enter_free_gold(Device::ios);
    play.spawn(Kind::obj_facebook, {640, 660});
    EXPECT_EQ(gold_from(play, Kind::obj_facebook), 0);
    EXPECT_THAT(play.host.links.opened, ElementsAre("fb://page/4%2F2"));
}

} // namespace
} // namespace murk
