#include "support/field.hpp"

namespace murk {
namespace {

Play hud_alone(Room room = Room::PlayroomPC) {
    const RoomLayout layout{
        arena_size, no_sprite, {{Kind::totalscoreshow}, {Kind::drawlevls}, {Kind::whatgunis, {500, 500}}}};
    return {{}, room, {.layout = layout}};
}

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
        std::string_view count{};
    } cases[]{
        {Gun::pistol, Sprite::spr_haspist},
        {Gun::rifle, Sprite::spr_has47, "172"},
        {Gun::flamethrower, Sprite::sprhasflame, "640"},
        {Gun::shotgun, Sprite::spr_hasshot, "21"},
        {Gun::ray, Sprite::sprhasspace, "49"},
        {Gun::none, Sprite::sprhasspace},
    };
    expect_a_case_for_every_gun(cases,
                                [](const auto& each, const GunRow& row) { return each.gun == row.gun; });
    Play play = hud_alone();
    State& state = play.state();
    state.ak47ammo = 172;
    state.flameammo = 640;
    state.shotammo = 21;
    state.spaceammo = 49;
    for (const auto& [gun, icon, count] : cases) {
        SCOPED_TRACE(index_of(gun));
        state.gun = gun;
        EXPECT_TRUE(play.run().shows(icon));
        EXPECT_EQ(play.shows(Sprite::endless_ammo), gun == Gun::pistol);
        for (const std::string_view number : {"172", "640", "21", "49"})
            EXPECT_EQ(play.shows(number), number == count);
    }
}

TEST(Hud, TheCountStaysWhereTheIconStoodInItsSecondFrame) {
    for (const auto& [wait, place] : {std::pair{0, Vec{1065, 850}}, {1, Vec{420, 475}}}) {
        Play play = hud_alone();
        play.run(wait).spawn(Kind::movedisplays);
        EXPECT_EQ(play.run(2).the(Kind::whatgunhasammo).position, place);
    }
}

TEST(Hud, ThePauseShowsTheCounterAsItStoodAndADoubleSizeIcon) {
    Play play{{.firstgun = 1, .firstpause = 1}, Room::PlayroomPC};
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
        EXPECT_EQ(play.run(33).the(kind).position, (Vec{300, 198}));
        EXPECT_FALSE(play.run().exists(kind));
    }
}

} // namespace
} // namespace murk
