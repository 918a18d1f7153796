/*
 * Plays through the shop in the pause menu: prices, refusals, the effect of each ware, when the
 * shop is closed, and the gift of the first pause. The tests start a Play from a save, open the
 * pause, click a ware and then its yes or no button, and read both the live state and the saved
 * file. A dialog locks the shop for a while, so a test that clicks again after a refusal runs
 * lock_frames first. Guns and ammunition leave the pause open, while power-ups end it, which is
 * why the press that buys them must not also fire the gun.
 */
#include "player/guns/arsenal.hpp"
#include "shell/mode.hpp"
#include "support/field.hpp"

namespace murk {
namespace {

// Enough frames after a dialog closes for the shop to take clicks again.
constexpr int lock_frames = 30;

// The first pause is marked as done, because its gift of 30 bones would spoil the price checks: a
// player with 14 bones would have 44 and could buy the shotgun for 15.
Saved regular(double bones) {
    return {.firstgun = 1, .firstpause = 1, .zombiebucks = bones};
}

Play& resume(Play& play) {
    return play.click(Kind::pause_closepause).run(2);
}

// Every counter holds 5 rounds before the purchase. After it, the counter of the gun in hand holds
// `rounds`, and each of the others is emptied by a gun and kept by ammunition.
TEST(PauseShop, EachWareCostsExactlyItsPrice) {
    // The rounds are totals after the sale, including the 5 already there when ammunition is
    // bought: the rifle goes from 5 to 41, a gain of 36.
    constexpr struct {
        Kind button, yes;
        double price;
        Gun held, gun;
        int rounds = 0;
    } sales[]{
        {Kind::buyshotgun, Kind::shotbuy_yes, 15, Gun::pistol, Gun::shotgun, 47},
        {Kind::buyassault, Kind::assaultbuy_yes, 30, Gun::rifle, Gun::rifle, 144},
        {Kind::buyflame, Kind::flamebuy_yes, 50, Gun::shotgun, Gun::flamethrower, 400},
        {Kind::buyspace, Kind::spacebuy_yes, 75, Gun::pistol, Gun::ray, 30},
        {Kind::buyammo, Kind::buyammo_yes, 30, Gun::pistol, Gun::pistol},
        {Kind::buyammo, Kind::buyammo_yes, 30, Gun::rifle, Gun::rifle, 41},
        {Kind::buyammo, Kind::buyammo_yes, 30, Gun::shotgun, Gun::shotgun, 16},
        {Kind::buyammo, Kind::buyammo_yes, 30, Gun::flamethrower, Gun::flamethrower, 105},
        {Kind::buyammo, Kind::buyammo_yes, 30, Gun::ray, Gun::ray, 15},
    };
    // These two checks tie the table to the guns in the arsenal: a gun that is for sale needs a
    // row with its button, and one with a magazine needs an ammunition row. A new gun therefore
    // fails here until it gets its rows.
    expect_a_case_for_every_gun(
        sales, [](const auto& sale, const GunRow& row) { return sale.button == row.sale->button; },
        [](const GunRow& row) { return row.sale.has_value(); });
    expect_a_case_for_every_gun(
        sales,
        [](const auto& sale, const GunRow& row) {
            return sale.button == Kind::buyammo && sale.held == row.gun;
        },
        has_a_magazine);
    for (const auto& sale : sales) {
        SCOPED_TRACE(testing::Message{} << sale.button << " holding the gun that fires "
                                        << row_of(sale.held).rules.projectile);
        // One bone short, such as 14 for the shotgun, must bring up the refusal and no yes button.
        Play play{regular(sale.price - 1), Room::PlayroomPC};
        play.click(Kind::pause).click(sale.button);
        EXPECT_FALSE(play.exists(sale.yes));
        // Without this wait the next click on the ware would fall into the lock and be ignored.
        play.click(Kind::nobones_ok).run(lock_frames);

        State& state = play.state();
        state.zombiebucks = sale.price;
        state.gun = sale.held;
        // All counters start at the same 5, so a counter that was emptied (0) can be told from one
        // that was kept (5).
        for (const Gun gun : guns_with_ammunition())
            *ammunition_of(state, gun) = 5;
        play.click(sale.button).click(sale.yes);
        // The save key ends in z, unlike the field zombiebucks. Paying the exact price has to
        // leave 0 in the file too.
        EXPECT_EQ(play.saved("zombiebuckz"), 0);
        EXPECT_EQ(state.gun, sale.gun);
        for (const Gun gun : guns_with_ammunition())
            EXPECT_EQ(*ammunition_of(state, gun), gun == sale.gun                ? sale.rounds
                                                  : sale.button == Kind::buyammo ? 5
                                                                                 : 0)
                << "the counter of the gun that fires " << row_of(gun).rules.projectile;
        // The refused attempt must not count, so one sale gives 1.
        EXPECT_EQ(state.powerups, 1);
        EXPECT_TRUE(play.exists(Kind::pauseshow));
    }
}

TEST(PauseShop, APowerUpEndsThePauseAndRunsItsTime) {
    constexpr struct {
        Kind button, yes, effect;
        double price;
        bool State::*flag;
        int frames;
    } sales[]{{Kind::buyspeed, Kind::speedbuy_yes, Kind::followforspeed, 15, &State::superspeed, 200},
              {Kind::buyroids, Kind::buyroids_yes, Kind::roidsfollow1, 100, &State::roids, 300}};
    for (const auto& sale : sales) {
        SCOPED_TRACE(testing::Message{} << sale.button);
        Play play{regular(sale.price - 1), Room::PlayroomPC};
        // The room plays on for 200 or 300 frames after the sale, so levelgenerator1 is removed
        // beforehand.
        play.destroy_all(Kind::levelgenerator1).click(Kind::pause).pad_click(sale.button);
        play.pad_click(Kind::nobones_ok).run(lock_frames);

        play.state().zombiebucks = sale.price;
        // The press is spelled out instead of using pad_click because the effect's frames are
        // counted from here, and extra frames would shift the result.
        play.pad_click(sale.button).steer_to(sale.yes).hold(PadButton::a).run().release(PadButton::a);
        EXPECT_FALSE(play.exists(Kind::pauseshow));
        EXPECT_TRUE(play.exists(sale.effect));
        EXPECT_EQ(play.saved("zombiebuckz"), 0);
        // run_until returns the number of frames it ran. If the flag had not been set at all, it
        // would return 0 and the check would fail.
        EXPECT_EQ(play.run_until([&] { return !(play.state().*sale.flag); }), sale.frames);

        // The lock outlives the pause, but not into the next one.
        EXPECT_TRUE(play.click(Kind::pause).click(Kind::buyflame).exists(Kind::ques_nobones));
    }
}

// The press on a yes that resumes play is still down as the room thaws, but it was aimed at the shop.
TEST(PauseShop, TheClickThatEndsThePauseNeverReachesTheGun) {
    // The last two rows buy nothing: their button is the pause itself, which the loop skips, so
    // the press on pause_closepause is what resumes play.
    constexpr struct {
        Kind button, yes;
        bool by_pad;
    } ways[]{
        {Kind::buyspeed, Kind::speedbuy_yes, false},  {Kind::buyroids, Kind::buyroids_yes, false},
        {Kind::buyspeed, Kind::speedbuy_yes, true},   {Kind::buyroids, Kind::buyroids_yes, true},
        {Kind::pause, Kind::pause_closepause, false}, {Kind::pause, Kind::pause_closepause, true},
    };
    for (const auto& [button, yes, by_pad] : ways) {
        SCOPED_TRACE(testing::Message{} << yes << (by_pad ? " by the gamepad" : " by the mouse"));
        // 100 bones pay for either power-up, at 15 or 100, so no row ends in a refusal.
        Play play{regular(100), Room::PlayroomPC};
        play.destroy_all(Kind::levelgenerator1);
        play.state().gun = Gun::rifle;
        play.state().ak47ammo = 40;
        play.click(Kind::pause);
        const auto press = [&](Kind kind) -> Play& {
            return by_pad ? play.pad_click(kind) : play.click(kind);
        };
        if (button != Kind::pause) press(button);
        // A press that leaked through would have 30 frames to show itself, either as a missing
        // round or in shotsfired.
        press(yes).run(30);
        EXPECT_FALSE(play.exists(Kind::pauseshow));
        EXPECT_EQ(play.state().ak47ammo, 40);
        EXPECT_EQ(play.state().shotsfired, 0);

        // The next press is the player's own.
        if (by_pad)
            play.hold(PadButton::a).run(2);
        else
            play.hold_at({1200, 480}).run(2);
        // One round gone proves that the gun does fire, so the 40 above was not just a gun that
        // could not shoot.
        EXPECT_EQ(play.state().ak47ammo, 39);
    }
}

TEST(PauseShop, SellsUpToWaveFiveAndThenOnlyBehindTheModesBestScore) {
    // The limits are 1000 for no_escape and 3000 for cornered, as saved below. From wave 6 on a
    // score under the limit keeps the shop open and one above it closes it. At exactly 1000
    // sold_before decides: true keeps it open, false closes it. In pacifism the shop is closed
    // even in wave 1.
    constexpr struct {
        Mode mode;
        int wave;
        double score;
        bool sold_before;
        Kind shown;
    } cases[]{
        {Mode::no_escape, 5, 9000, false, Kind::buyroids},  {Mode::no_escape, 6, 999, false, Kind::buyroids},
        {Mode::no_escape, 6, 1001, true, Kind::obj_nobuy},  {Mode::no_escape, 6, 1000, true, Kind::buyroids},
        {Mode::no_escape, 6, 1000, false, Kind::obj_nobuy}, {Mode::cornered, 6, 2999, false, Kind::buyroids},
        {Mode::cornered, 6, 3001, true, Kind::obj_nobuy},   {Mode::pacifism, 1, 0, true, Kind::nobuypass},
    };
    for (const Device device : {Device::windows, Device::android})
        for (const auto& each : cases) {
            SCOPED_TRACE(testing::Message{} << play_room(each.mode, device) << " with " << each.score);
            Play play{
                {.highscorez = 1000, .highscorez3 = 3000}, play_room(each.mode, device), {.device = device}};
            // The level runs one ahead of the wave, so wave 5 is level 6.
            play.state().level = each.wave + 1;
            play.state().levelscore = each.score;
            play.state().canbuyitem = each.sold_before;
            play.click(Kind::pause);
            // Exactly one of the three may exist, so this also catches a sign drawn on top of the
            // wares.
            for (const Kind kind : {Kind::buyroids, Kind::obj_nobuy, Kind::nobuypass})
                EXPECT_EQ(play.exists(kind), kind == each.shown) << kind;
            EXPECT_EQ(play.exists(Kind::buyshotgun), each.shown == Kind::buyroids);
        }
}

TEST(PauseShop, TheClosedSignExplainsItselfAndThePacifistOneOnlyGroans) {
    Play closed{regular(0), Room::PlayroomPC};
    // Level 7 is wave 6, the first in which the score matters. A score of 1 is enough to close the
    // shop, since regular() saves no best score.
    closed.state().level = 7;
    closed.state().levelscore = 1;
    EXPECT_EQ(closed.click(Kind::pause).click(Kind::obj_nobuy).count(Kind::ques_nobuy), 1);

    Play pacifist{regular(0), Room::PacifistPC};
    pacifist.click(Kind::pause).pad_click(Kind::nobuypass);
    EXPECT_EQ(pacifist.times_played(Sound::snd_zombie2), 1);
    // No dialog may be waiting for an answer after the groan, or the pause would be stuck behind
    // it.
    EXPECT_FALSE(pacifist.state().questionask.is_held());
}

TEST(PauseShop, OnlyTheVeryFirstPausePaysForARifleAndOnlyIfTheShopSells) {
    // An empty save means the first pause is still to come. The gift of 30 is exactly the price of
    // the rifle.
    Play play{{}, Room::PlayroomPC};
    play.click(Kind::pause);
    EXPECT_EQ(play.saved("zombiebuckz"), 30);
    // Turning the rifle down brings up the hint, resuming removes it, and the second pause adds
    // nothing to the 30 bones.
    EXPECT_TRUE(
        play.click(Kind::buyassault).click(Kind::assaultbuy_no).run(lock_frames).exists(Kind::tut_buygun));
    EXPECT_FALSE(resume(play).exists(Kind::tut_buygun));
    EXPECT_EQ(play.click(Kind::pause).state().zombiebucks, 30);

    Play buyer{{}, Room::PlayroomPC};
    EXPECT_FALSE(buyer.click(Kind::pause)
                     .click(Kind::buyassault)
                     .click(Kind::assaultbuy_yes)
                     .exists(Kind::tut_buygun));

    // The first pause is spent in the pacifist room, where nothing is sold. It pays nothing there,
    // and the gift does not wait for the next room either.
    Play pacifist{{}, Room::PacifistPC};
    resume(pacifist.click(Kind::pause)).enter(Room::PlayroomPC).click(Kind::pause);
    EXPECT_EQ(pacifist.state().zombiebucks, 0);
}

} // namespace
} // namespace murk
