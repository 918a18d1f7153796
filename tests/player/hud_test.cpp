/*
 * Plays frames of a room and checks what the display shows: score, wave number, gun icon,
 * ammunition count and popups. Most tests open a room that holds just the display objects and
 * write straight into the shared State. The display catches up as frames run, so the usual order
 * is set, run, check.
 */
#include "support/field.hpp"

namespace murk {
namespace {

Play hud_alone(Room room = Room::PlayroomPC) {
    const RoomLayout layout{
        arena_size, no_sprite, {{Kind::totalscoreshow}, {Kind::drawlevls}, {Kind::whatgunis, {500, 500}}}};
    return {{}, room, {.layout = layout}};
}

// The 351 frames fit steps of 10 from zero: 350 steps reach 3500 and the last adds only the
// remaining 3. In pacifistroom the count runs about eleven times as fast.
TEST(Hud, TheScoreIsCountedUpAndLandsExactly) {
    for (const auto& [room, frames] :
         {std::pair{Room::playroom, 351}, {Room::PacifistPC, 351}, {Room::pacifistroom, 32}}) {
        Play play = hud_alone(room);
        play.state().levelscore = 3503;
        EXPECT_EQ(play.run_until([&] { return play.shows("3503"); }), frames) << room;
        EXPECT_EQ(play.run(5).state().drawnscore, 3503);
    }
}

TEST(Hud, ANewRunStartsWithoutScoreOrPowerUps) {
    Play play = hud_alone();
    State& state = play.state();
    state.levelscore = state.drawnscore = 900;
    state.roids = state.superspeed = true;
    play.enter(Room::PlayroomPC);
    EXPECT_EQ(state.drawnscore, 10);
    EXPECT_FALSE(state.roids);
    EXPECT_FALSE(state.superspeed);
}

// Level 13 is shown as 12; "-1" is what plain subtraction would give at level 0.
TEST(Hud, TheWaveNumberIsOneBelowTheLevelAndNeverNegative) {
    Play play = hud_alone();
    EXPECT_FALSE(play.shows("-1"));
    play.state().level = 13;
    EXPECT_TRUE(play.run().shows("12"));
}

TEST(Hud, TheIconAndTheCountFollowTheGun) {
    constexpr struct {
        Gun gun;
        Sprite icon;
        int rounds = 0; ///< Shown only for a gun with a counter.
        Gun held_before = Gun::none;
    } cases[]{
        {Gun::pistol, Sprite::spr_haspist},
        {Gun::rifle, Sprite::spr_has47, 172},
        {Gun::flamethrower, Sprite::sprhasflame, 640},
        {Gun::shotgun, Sprite::spr_hasshot, 21},
        {Gun::ray, Sprite::sprhasspace, 49},
        {Gun::none, Sprite::spr_hasshot, 0, Gun::shotgun}, // No gun keeps the icon of the last.
    };
    expect_a_case_for_every_gun(cases, by_its_gun);
    for (const auto& [gun, icon, rounds, held_before] : cases) {
        SCOPED_TRACE(gun == Gun::none
                         ? testing::Message{} << "no gun after the one that fires "
                                              << row_of(held_before).rules.projectile
                         : testing::Message{} << "the gun that fires " << row_of(gun).rules.projectile);
        Play play = hud_alone();
        State& state = play.state();
        for (const auto& other : cases)
            if (int* counter = ammunition_of(state, other.gun)) *counter = other.rounds;
        // One frame with the old gun lets the display take up its icon, which must then outlast
        // the switch to no gun.
        if (held_before != Gun::none) {
            state.gun = held_before;
            play.run();
        }
        state.gun = gun;
        EXPECT_TRUE(play.run().shows(icon));
        EXPECT_EQ(play.shows(Sprite::endless_ammo), gun == Gun::pistol);
        // All counters are filled, yet only the held gun's may show: with the rifle, 172 appears
        // while 640, 21 and 49 do not.
        for (const auto& other : cases) {
            if (!ammunition_of(state, other.gun)) continue;
            const std::string count = std::to_string(other.rounds);
            EXPECT_EQ(play.shows(count), other.gun == gun) << count;
        }
    }
}

TEST(Hud, TheCountStaysWhereTheIconStoodInItsSecondFrame) {
    // Spawned before the first frame, movedisplays shifts the icon in time for the count to
    // follow. Spawned one frame later, it leaves the count by the layout's (500, 500), offset by
    // (-80, -25).
    for (const auto& [wait, place] : {std::pair{0, Vec{1065, 850}}, {1, Vec{420, 475}}}) {
        Play play = hud_alone();
        play.run(wait).spawn(Kind::movedisplays);
        EXPECT_EQ(play.run(2).the(Kind::whatgunhasammo).position, place);
    }
}

TEST(Hud, ThePauseShowsTheCounterAsItStoodAndADoubleSizeIcon) {
    Play play{{.firstgun = 1, .firstpause = 1}, Room::PlayroomPC};
    // At 10 a frame, 5000 takes 500 frames, so the pause falls in mid-count and a counter that
    // kept running would show another number.
    play.state().levelscore = 5000;
    play.run(20).click(Kind::pause);
    const std::string counted = to_text(play.state().drawnscore);
    play.run(30);
    EXPECT_TRUE(play.shows("Score:"));
    EXPECT_TRUE(play.shows(counted));
    EXPECT_EQ(play.the(Kind::whatgunis).scale, Scale{2});
}

TEST(Hud, PopupsRiseAndFade) {
    for (const auto& [kind, text] : {std::pair{Kind::scoreshow, "100"},
                                     {Kind::scoreshow500, "+1 coin"},
                                     {Kind::scoreshow1000, "bones"}}) {
        SCOPED_TRACE(kind);
        Play play = hud_alone();
        play.spawn(kind, {300, 300});
        EXPECT_TRUE(play.run().shows(text));
        // 34 frames at 3 pixels each lift it from 300 to 198, and the 35th removes it.
        EXPECT_EQ(play.run(33).the(kind).position, (Vec{300, 198}));
        EXPECT_FALSE(play.run().exists(kind));
    }
}

} // namespace
} // namespace murk
