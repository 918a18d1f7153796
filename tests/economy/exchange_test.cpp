/*
 * Checks trades between bones and gold, and the store's doors. The save changes as soon as the yes
 * button is clicked, while the flying coins and bones follow as mere show; a declined or
 * unaffordable trade changes nothing. The device picks the room, so Windows and the phones are
 * tested where they trade.
 */
#include "shell/mode.hpp"
#include "support/test.hpp"

namespace murk {
namespace {

Play enter_money_room(const Saved& save, Device device) {
    return Play{save, money_room(device), {.device = device}};
}

TEST(Exchange, EachTradePaysItsRateAndItsMoneyLands) {
    // Starting balances equal the price, so nothing of it may remain: 100 bones buy 25 gold on
    // Windows but 10 on Android, and 50 gold buy 100 bones on iOS.
    const struct {
        Device device;
        Kind button;
        Sprite question;
        Kind yes;
        Saved before;
        double bones;
        double gold;
    } trades[]{
        {Device::windows,
         Kind::clicktotrade_bones,
         Sprite::spr_bones25,
         Kind::bones100_yes,
         {.zombiebucks = 100},
         0,
         25},
        {Device::android,
         Kind::clicktotrade_bones,
         Sprite::ques_bones100,
         Kind::bones100_yes,
         {.zombiebucks = 100},
         0,
         10},
        {Device::ios,
         Kind::tradingcoins,
         Sprite::ques_coins50,
         Kind::coins50_yes,
         {.zombiecoins = 50},
         100,
         0},
    };
    for (const auto& trade : trades) {
        SCOPED_TRACE(testing::Message{} << trade.device);
        Play play = enter_money_room(trade.before, trade.device);
        EXPECT_TRUE(play.click(trade.button).run(12).shows(trade.question));
        play.click(trade.yes);
        // Read while the money is still in flight: the payment does not wait for the animation.
        EXPECT_EQ(play.saved("zombiebuckz"), trade.bones);
        EXPECT_EQ(play.saved("zombiecoins"), trade.gold);

        // Counts all four flying kinds, so the test need not know which two a trade sends out.
        const auto in_flight = [&] {
            return play.count(Kind::coinsflying) + play.count(Kind::bonesflying) +
                   play.count(Kind::coinsflying2) + play.count(Kind::bonesflying2);
        };
        EXPECT_EQ(in_flight(), 2);
        play.run(130);
        EXPECT_EQ(in_flight(), 0);
        // On iOS seven more crunches come on top of the one heard in the other trades.
        EXPECT_EQ(play.times_played(Sound::bonecrunch), trade.device == Device::ios ? 1 + 7 : 1);
        EXPECT_EQ(play.room(), money_room(trade.device));
    }
}

TEST(Exchange, NothingChangesWhenShortOfThePriceOrOnNo) {
    // Balances of 99 and 49 are one short and bring up the refusal, while 100 and 50 just suffice
    // and are declined.
    const struct {
        Saved save;
        Kind button;
        Kind answer;
    } cases[]{
        {{.zombiebucks = 99}, Kind::clicktotrade_bones, Kind::outbones_ok},
        {{.zombiebucks = 100}, Kind::clicktotrade_bones, Kind::bones100_no},
        {{.zombiecoins = 49}, Kind::tradingcoins, Kind::nocoins_ok},
        {{.zombiecoins = 50}, Kind::tradingcoins, Kind::coins50_no},
    };
    for (const auto& [save, button, answer] : cases) {
        SCOPED_TRACE(testing::Message{} << answer);
        Play play = enter_money_room(save, Device::ios);
        play.click(button).run();
        EXPECT_FALSE(play.the(answer).overlaps(Kind::obj_forfreebee)) << "its release would open that door";
        // Clicking the trade button right after an answer must open nothing; 30 frames later it
        // works again, so the lock is a passing one.
        EXPECT_FALSE(play.click(answer).click(button).run().exists(answer)) << "the lock is not yet free";
        EXPECT_EQ(play.saved("zombiebuckz"), save.zombiebucks);
        EXPECT_EQ(play.saved("zombiecoins"), save.zombiecoins);
        EXPECT_TRUE(play.run(30).click(button).run().exists(answer));
    }
}

TEST(Exchange, TheGamepadTradesOnWindows) {
    Play play{{.zombiebucks = 100}, Room::slotsroom_PC};
    // The pad has to reach both the trade button and the answer, for the same 25 gold as by click.
    play.pad_click(Kind::clicktotrade_bones).pad_click(Kind::bones100_yes);
    EXPECT_EQ(play.saved("zombiecoins"), 25);
}

TEST(Store, ItsDoorsLeadToTheSlotMachineAndToFreeGold) {
    Play play = enter_money_room({}, Device::android);
    EXPECT_EQ(play.click(Kind::clicktotradecoins).room(), Room::slotsroom);
    // The first door led out of the store, so the test goes back in before trying the second.
    EXPECT_EQ(play.enter(Room::buyroom).click(Kind::obj_forfreebee).room(), Room::earngoldroom);
    EXPECT_FALSE(enter_money_room({}, Device::ios).exists(Kind::clicktotradecoins));
}

TEST(Store, ItsHeaderRestsAtTheTopAndSpaceRestartsTheGame) {
    Play play = enter_money_room({}, Device::ios);
    // Forty frames are allowed for the header to come to rest at the origin.
    EXPECT_THAT(play.run(40).the(Kind::storeitems).position, is_near({0, 0}));
    EXPECT_TRUE(play.shows(Sprite::store_header_ios));
    EXPECT_FALSE(play.shows(Sprite::store_header_android));
    EXPECT_EQ(play.tap(Key::space).room(), Room::Init);
}

} // namespace
} // namespace murk
