/*
 * Checks the money displays by their drawn text, which differs in order and spacing from counter
 * to counter and so helps to tell them apart. Awards are tested through both the save and the
 * menu's number.
 */
#include "support/test.hpp"

namespace murk {
namespace {

TEST(CoinAward, PaysAndSavesAtOnceThenRisesAway) {
    constexpr std::pair<Kind, int> awards[]{
        {Kind::obj_coin1, 1},   {Kind::obj_coin2, 2},   {Kind::obj_coin3, 3},  {Kind::obj_coin5, 5},
        {Kind::obj_coin10, 10}, {Kind::obj_coin15, 15}, {Kind::obj_coin25, 25}};
    for (const auto& [kind, value] : awards) {
        SCOPED_TRACE(testing::Message{} << kind);
        Play play{{.zombiecoins = 100}, Room::menuroom};
        play.spawn(kind, {400, 300});
        // Checked before a frame has been run: the spawn itself pays and saves.
        EXPECT_EQ(play.saved("zombiecoins"), 100 + value);
        EXPECT_EQ(play.times_played(Sound::chiching), 1);
        EXPECT_TRUE(play.run().shows(std::to_string(100 + value) + " x"));
        // This is the 32nd frame, and 64 up makes 2 a frame; the next one removes the award.
        EXPECT_THAT(play.run(31).the(kind).position, is_near({400, 236}));
        EXPECT_FALSE(play.run().exists(kind));
    }
}

TEST(Counters, EachRoomShowsBothBalances) {
    // The side on which the x stands, and a trailing space, vary by room.
    const struct {
        Room room;
        Device device;
        const char* gold;
    } cases[]{
        {Room::menuroom, Device::windows, "12 x"}, {Room::slotsroom, Device::android, "12 x"},
        {Room::earngoldroom, Device::ios, "12 x"}, {Room::slotsroom_PC, Device::windows, "12 x "},
        {Room::buyroom, Device::android, "12 x "}, {Room::PlayroomPC, Device::windows, "x 12"},
    };
    for (const auto& [room, device, gold] : cases) {
        SCOPED_TRACE(testing::Message{} << room);
        Play play{{.zombiebucks = 7, .zombiecoins = 12}, room, {.device = device}};
        EXPECT_TRUE(play.shows(gold));
        EXPECT_TRUE(play.shows("x 7"));
    }
}

TEST(Counters, MenuNumbersSlideInWithTheirIcons) {
    Play play{{.zombiebucks = 7}, Room::menuroom};
    // The icons need these frames to slide in before their places are checked. The spawned counter
    // draws 7x, unlike the menu's x 7.
    play.run(30).spawn(Kind::drawzombiebucks2, {300, 300});
    EXPECT_THAT(play.the(Kind::draw_showingcoin).position, is_near({1175, 30}));
    EXPECT_THAT(play.the(Kind::draw_showingbucks).position, is_near({90, 30}));
    EXPECT_TRUE(play.run().shows("7x"));
}

TEST(Counters, TheWindowsMoneyRoomHidesTheMenuCounter) {
    Play play{{}, Room::slotsroom_PC};
    EXPECT_EQ(play.the(Kind::mainmenu_coinshow).alpha, 0);
    EXPECT_FALSE(play.exists(Kind::draw_showingcoin));
}

TEST(Counters, ThePauseHasItsOwnForAsLongAsItLasts) {
    // Two different balances show that neither counter draws the other's.
    Play play{{.firstgun = 1, .firstpause = 1, .zombiebucks = 7, .zombiecoins = 12}, Room::PlayroomPC};
    play.click(Kind::pause).run(5);
    EXPECT_TRUE(play.shows("12 x"));
    EXPECT_TRUE(play.shows("7 x"));

    play.click(Kind::pause_closepause).run(5);
    EXPECT_FALSE(play.exists(Kind::drawcoins_pause));
    EXPECT_FALSE(play.exists(Kind::zombiebuckshow_pause));
    // The room's own form, x 12, must be there once the pause's 12 x has gone.
    EXPECT_TRUE(play.shows("x 12"));
}

} // namespace
} // namespace murk
