/*
 * Tests the slot machine, which takes 25 zombiecoins per pull and pays bones as a three-digit
 * number, one digit per reel. The helper pull() fixes the outcome by finding a seed that stops the
 * reels at chosen places, so odds and payouts can be checked without chance. The other tests
 * follow the timing of one pull from the lever to its return, and what happens with too few coins,
 * a held button or an early exit.
 */
#include "support/test.hpp"

namespace murk {
namespace {

/// Pulls, and picks the luck that stops the three reels on those places of their strips. Returns the bones
/// won.
double pull(Play& play, int first, int second, int third) {
    const double before = play.state().zombiebucks;
    // The lever is gone during a pull, so waiting for it lets this helper be called many times in
    // a row.
    play.run_until([&] { return play.exists(Kind::slot_lever); });
    play.run(20).click(Kind::slot_lever).run(40);
    // Tries seeds until one gives the three places in the order the reels draw them, about one
    // seed in 37 * 21 * 21 = 16317. The limits are inclusive, so whole(36) can give 0 to 36; a
    // place beyond that would keep the loop running forever. luck is a second generator because
    // testing a seed uses up its numbers.
    for (std::uint64_t seed = 0;; ++seed) {
        play.world().random = Random{seed};
        Random luck{seed};
        if (luck.whole(36) == first && luck.whole(20) == second && luck.whole(20) == third) break;
    }
    play.run_until([&] { return play.exists(Kind::draw_addbones); });
    return play.saved("zombiebuckz") - before;
}

TEST(SlotMachine, APullRunsFromTheStakeToThePayout) {
    Play play{{.zombiecoins = 25}, Room::slotsroom_PC};
    play.run(20).click(Kind::slot_lever);
    EXPECT_EQ(play.saved("zombiecoins"), 0);

    const Vec coin_slot = play.the(Kind::slotmachine).position + Vec{773, 569};
    EXPECT_THAT(play.run(24).the(Kind::cointoslots).position, is_near(coin_slot, 20));

    play.run_until([&] { return play.host.audio.is_playing(Sound::spinningslot); });
    // The reels stop one after another, 40 frames apart: each still scrambles after 39 frames and
    // shows its digit one frame later.
    for (const Kind reel : {Kind::numscram_a, Kind::numscram_b, Kind::numscram_c}) {
        EXPECT_EQ(play.run(39).the(reel).sprite, Sprite::num_scramble);
        EXPECT_NE(play.run().the(reel).sprite, Sprite::num_scramble);
    }
    EXPECT_FALSE(play.host.audio.is_playing(Sound::spinningslot));
    EXPECT_EQ(play.run_until([&] { return play.exists(Kind::draw_addbones); }), 30);
    EXPECT_TRUE(play.shows(to_text(play.saved("zombiebuckz"))));

    EXPECT_EQ(play.run_until([&] { return play.exists(Kind::slot_lever); }), 49);
    EXPECT_EQ(play.times_played(Sound::spendmoney), 1);
}

TEST(SlotMachine, RefusesAPullOneCoinShort) {
    Play play{{.zombiecoins = 24}, Room::slotsroom, {.device = Device::android}};
    play.run(20).click(Kind::slot_lever);
    EXPECT_TRUE(play.shows(Sprite::spr_leverup_no));
    EXPECT_EQ(play.saved("zombiecoins"), 24);
    EXPECT_EQ(play.times_played(Sound::snd_slot), 0);
}

TEST(SlotMachine, EachDigitComesUpAsOftenAsItsOddsSay) {
    // hundreds lists how many of the first strip's 37 places show the digits 0 to 5, such as 20 +
    // 8 + 5 + 2 + 1 + 1. The other two strips have 21 places.
    const struct {
        Device device;
        Room room;
        std::array<int, 6> hundreds;
    } machines[]{{Device::windows, Room::slotsroom_PC, {20, 8, 5, 2, 1, 1}},
                 {Device::android, Room::slotsroom, {12, 9, 6, 5, 3, 2}}};
    for (const auto& machine : machines) {
        // Exactly enough coins for one pull on each of the 37 places.
        Play play{{.zombiecoins = 37 * 25}, machine.room, {.device = machine.device}};
        std::array<int, 6> hundreds{};
        std::array<int, 6> tens{};
        std::array<int, 6> units{};
        for (int place = 0; place < 37; ++place) {
            // The third reel runs 7 places ahead of the second, so the two stop at different
            // places in every pull and still cover their whole strips.
            const auto won = static_cast<std::size_t>(pull(play, place, place % 21, (place + 7) % 21));
            ++hundreds.at(won / 100);
            // From place 21 on the two shorter strips repeat, and counting them again would
            // distort their totals.
            if (place >= 21) continue;
            ++tens.at(won / 10 % 10);
            ++units.at(won % 10);
        }
        EXPECT_EQ(hundreds, machine.hundreds);
        EXPECT_THAT(tens, testing::ElementsAre(5, 5, 4, 1, 1, 5));
        EXPECT_EQ(units, tens);
    }
}

TEST(SlotMachine, TheAnnouncerGradesThePayout) {
    // The digit is the index: 421 takes first_strip[4], other_strip[2] and other_strip[1], which
    // are places 10, 6 and 5.
    constexpr int first_strip[]{24, 0, 5, 8, 10, 11}; // A place of each digit.
    constexpr int other_strip[]{0, 5, 6, 8, 9, 10};
    // Each grade is tested at both ends. As the digits stop at 5, the next payout after 55 is 100
    // and after 255 it is 300, so there is no gap between the rows.
    constexpr std::pair<int, Sound> grades[]{{0, Sound::slot_sucks},    {50, Sound::slot_sucks},
                                             {51, Sound::slot_damn},    {55, Sound::slot_damn},
                                             {100, Sound::slot_notbad}, {255, Sound::slot_notbad},
                                             {300, Sound::slot_ohyea},  {420, Sound::slot_ohyea},
                                             {421, Sound::slot_alot},   {555, Sound::slot_alot}};
    for (const auto& [bones, verdict] : grades) {
        Play play{{.zombiecoins = 25}, Room::slotsroom_PC};
        EXPECT_EQ(pull(play, first_strip[bones / 100], other_strip[bones / 10 % 10], other_strip[bones % 10]),
                  bones);
        EXPECT_EQ(play.times_played(verdict), 1) << bones;
    }
}

TEST(SlotMachine, AHeldButtonPullsEachTimeTheLeverComesBack) {
    // 60 coins pay for two pulls, leaving 35 and then 10, which is too little for a third however
    // long the button is held.
    Play play{{.zombiecoins = 60}, Room::slotsroom_PC};
    play.run(20).steer_to(Kind::slot_lever).hold(PadButton::a).run(200);
    EXPECT_EQ(play.saved("zombiecoins"), 35);
    EXPECT_EQ(play.run(600).saved("zombiecoins"), 10);
}

TEST(SlotMachine, LeavingDuringASpinLosesTheStakeAndEndsItsSound) {
    Play play{{.zombiecoins = 25}, Room::slotsroom_PC};
    play.run(20).click(Kind::slot_lever).run(60);
    ASSERT_TRUE(play.host.audio.is_playing(Sound::spinningslot));
    play.click(Kind::object107).run_until(Room::skinobones);
    EXPECT_FALSE(play.host.audio.is_playing(Sound::spinningslot));
    // 200 frames in another room give a payout that was still pending the time to arrive, and none
    // may.
    EXPECT_EQ(play.run(200).saved("zombiebuckz"), 0);
    EXPECT_EQ(play.saved("zombiecoins"), 0);
}

} // namespace
} // namespace murk
