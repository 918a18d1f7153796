/*
 * Pins what the mode buttons do on each device: which room they open, what Cornered costs, and
 * where a player who is short of coins is sent. Each case builds a fresh Play from a saved record,
 * a room and a device, chains clicks and frames on it, then reads the room, the live state or the
 * saved values.
 */
#include "support/test.hpp"

namespace murk {
namespace {

TEST(ModePick, EachButtonEntersItsRoomForTheDevice) {
    const std::tuple<Room, Kind, Room, Room> modes[]{
        {Room::levelselectings, Kind::picklevel1, Room::PlayroomPC, Room::playroom},
        {Room::levelselectings, Kind::picklevel2, Room::Playroom2PC, Room::playroom2},
        {Room::selectPAC, Kind::paclevel, Room::PacifistPC, Room::pacifistroom},
    };
    for (const auto& [pick, button, on_windows, on_phones] : modes) {
        for (const Device device : all_devices) {
            Play play{{.corneredyes = 1}, pick, {.device = device}};
            EXPECT_EQ(play.click(button).run().room(), device == Device::windows ? on_windows : on_phones);
        }
        // No device is named here, and the pad must still land in the Windows room.
        EXPECT_EQ(Play({.corneredyes = 1}, pick).pad_click(button).room(), on_windows);
    }
}

TEST(ModePick, CorneredCostsExactlyItsPrice) {
    for (const Device device : all_devices) {
        SCOPED_TRACE(testing::Message{} << device);
        Play play{{.zombiecoins = 150}, Room::levelselectings, {.device = device}};
        // A refusal costs nothing. The thirty frames let the dialog lock run out, or the next pick
        // would come too early.
        play.click(Kind::picklevel2).click(Kind::buycornered_no).run(30);
        EXPECT_EQ(play.state().zombiecoins, 150);
        EXPECT_TRUE(play.shows(Sprite::levelpicking));

        play.click(Kind::picklevel2).click(Kind::buycornered_yes).run(30);
        EXPECT_EQ(play.saved("zombiecoins"), 0);
        EXPECT_EQ(play.saved("corneredyes"), 1);
        // The same purchase records this value everywhere but on Windows.
        EXPECT_EQ(play.saved("ach19"), device == Device::windows ? 0 : 1);
        EXPECT_TRUE(play.shows(Sprite::spr_picklevel) && play.shows(Sprite::spr_picktext));
    }
}

TEST(ModePick, OneCoinShortOffersTheMoneyRoom) {
    for (const auto& [device, room] :
         {std::pair{Device::windows, Room::slotsroom_PC}, {Device::android, Room::buyroom}}) {
        Play play{{.zombiecoins = 149}, Room::levelselectings, {.device = device}};
        // At 149 coins against a price of 150, `yes` keeps the player in this room, and `no` leads
        // on to the device's money room.
        play.click(Kind::picklevel2).click(Kind::nocornered_yes).run(30);
        EXPECT_EQ(play.room(), Room::levelselectings);
        EXPECT_EQ(play.click(Kind::picklevel2).click(Kind::nocornered_no).room(), room);
        EXPECT_EQ(play.saved("corneredyes"), 0);
    }
}

TEST(ModePick, NoEscapeUnlocksCorneredForGoodOnWindowsOnly) {
    for (const Device device : all_devices) {
        Play play{{}, Room::levelselectings, {.device = device}};
        play.click(Kind::picklevel1).run(5);
        // Picking the first mode is enough: the record started empty, and nothing was bought.
        EXPECT_EQ(play.saved("corneredyes"), device == Device::windows ? 1 : 0) << device;
    }
}

} // namespace
} // namespace murk
