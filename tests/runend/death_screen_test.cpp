/*
 * Ends runs and follows the death screen from the frame it opens, through its totals, the saved
 * best and the figure, to the questions behind its buttons. The first test sets the health by
 * hand; the others call die with a score and then count frames. The timing adds up across tests:
 * the first total comes after 25 frames, the fifth after 105, and the buttons are clicked from
 * then on.
 */
#include "run_end.hpp"

namespace murk {
namespace {

TEST(DeathScreen, OpensOnceBelowMinusTwentyOverTheLastFrame) {
    // With checkifdead alone in the room, nothing else can change the health or start a sound.
    Play play{
        {}, Room::PlayroomPC, {.layout = RoomLayout{arena_size, Sprite::yard_floor, {{Kind::checkifdead}}}}};
    // Exactly -20 is still alive; the -20.5 further down is not.
    play.state().health = -20;
    EXPECT_FALSE(play.run(3).exists(Kind::youdiedshow));

    // Two loops and a shifted view are set up before the death, so that the checks below can tell
    // that it stops the sounds and puts the view back.
    play.world().loop_in_room(Sound::zombsiren);
    play.world().loop_in_room(Sound::m16shot);
    play.world().move_view({5, 5});
    play.state().health = -20.5;
    play.run();
    EXPECT_THAT(play.world().picture().commands,
                testing::Contains(testing::VariantWith<DrawScreenshot>(testing::_)));
    EXPECT_EQ(play.world().view().left, 0);
    EXPECT_FALSE(play.world().ports().audio.is_playing(Sound::zombsiren));
    EXPECT_FALSE(play.world().ports().audio.is_playing(Sound::m16shot));

    // The screen must not open again while 30 more frames pass with the player dead.
    EXPECT_EQ(play.run(30).count(Kind::youdiedshow), 1);
    EXPECT_THAT(play.the(Kind::finishdude_dead).position, is_near({440, 550}));
    EXPECT_THAT(play.the(Kind::object97).position, is_near({960, 83}));
}

TEST(DeathScreen, RevealsTheTotalsOneAfterAnother) {
    Play play{{}, Room::PlayroomPC};
    State& run = play.state();
    // All the numbers differ, so a total that showed the wrong one would be noticed. Level 9 must
    // appear as 7 waves.
    run.level = 9;
    run.powerups = 11;
    run.zombieskilled = 222;
    run.shotsfired = 3333;
    die(play, 44444).run(5);
    EXPECT_FALSE(play.exists(Kind::objplay_weapon));

    for (const auto& [label, value] : {std::pair{"Waves Survived", "7"},
                                       {"Power-ups", "11"},
                                       {"Zombies Killed", "222"},
                                       {"Shots Fired", "3333"},
                                       {"Total Score", "44444"}}) {
        // run_until gives the number of frames it took, so each label must come exactly 20 after
        // the one before.
        EXPECT_EQ(play.run_until([&, text = label] { return play.shows(text); }), 20) << label;
        EXPECT_TRUE(play.shows(value)) << label;
    }
    EXPECT_EQ(play.times_played(Sound::finishgunshots), 5);
    EXPECT_TRUE(play.exists(Kind::dead_restart));
}

TEST(DeathScreen, AnEarlyDeathSurvivedNoWavesAndOtherRoomsHaveNoButtons) {
    Play play{{}, Room::menuroom, {.layout = RoomLayout{arena_size, no_sprite, {{Kind::checkifdead}}}}};
    play.state().level = 1;
    // 130 frames go past the 105 that all five totals need. At level 1 the usual subtraction of
    // two would give -1, which must not be shown.
    die(play, 50).run(130);
    EXPECT_TRUE(play.shows("Total Score"));
    EXPECT_FALSE(play.shows("-1"));
    EXPECT_FALSE(play.exists(Kind::dead_restart));
    // A score of 50 would beat the saved 0, but this is not a play room, so nothing is saved.
    EXPECT_EQ(play.saved("highscorez"), 0);
}

TEST(DeathScreen, SavesOnlyTheModesOwnBestAtOnceAndShowsTheBadgeLater) {
    // In the order of Mode, which is why highscorez3 stands second: it belongs to Cornered.
    constexpr const char* keys[]{"highscorez", "highscorez3", "highscorez2"};
    for (const Mode mode : {Mode::no_escape, Mode::cornered, Mode::pacifism}) {
        for (const double score : {499, 500, 501}) {
            SCOPED_TRACE(testing::Message{} << keys[index_of(mode)] << " at " << score);
            Play play{{.highscorez = 500, .highscorez2 = 500, .highscorez3 = 500},
                      play_room(mode, Device::windows)};
            die(play, score);
            // Only 501 is a new best, as 500 merely equals the old one. The other two modes' keys
            // must keep their 500 in every case.
            for (const char* key : keys)
                EXPECT_EQ(play.saved(key), key == keys[index_of(mode)] && score > 500 ? score : 500);

            // The badge comes on frame 125, which is 20 after the last total.
            EXPECT_FALSE(play.run(124).shows(Sprite::best_badge));
            EXPECT_EQ(play.run().shows(Sprite::best_badge), score > 500);
            EXPECT_EQ(play.times_played(Sound::highscorevoice), score > 500 ? 1 : 0);
        }
    }
}

TEST(DeathScreen, OnlyTheFirstDeathMarksTheFirstGame) {
    for (const auto& [before, after] : {std::pair{0.0, 1.0}, {1, 1}, {2, 2}}) {
        Play play{{.firstgame = before}, Room::PlayroomPC};
        EXPECT_EQ(die(play, 0).saved("firstgame"), after);
    }
}

TEST(DeathScreen, TheFigureWearsTheSkinIfThereIsSuchASkin) {
    // Looks 1 and 9 have pictures of their own, while 0 and 10, just outside them, fall back to
    // the plain figure.
    for (const auto& [look, picture] : {std::pair{0.0, Sprite::finishdude_dead},
                                        {1, Sprite::s1_hurt},
                                        {9, Sprite::s9_hurt},
                                        {10, Sprite::finishdude_dead}}) {
        Play play{{.playerskin = look}, Room::PlayroomPC};
        EXPECT_TRUE(die(play, 0).run(5).shows(picture)) << look;
        // The plain figure must not be drawn as well when a skin is worn.
        EXPECT_EQ(play.shows(Sprite::finishdude_dead), picture == Sprite::finishdude_dead) << look;
        EXPECT_EQ(play.the(Kind::guy_deadoverlay).position, play.the(Kind::finishdude_dead).position);
    }
}

TEST(DeathButtons, RestartAsksFirstAndThenStartsAFreshRun) {
    Play play{{}, Room::PlayroomPC};
    play.state().shotsfired = play.state().powerups = play.state().zombieskilled = 5;
    die(play, 700).run(105).click(Kind::dead_restart);
    EXPECT_EQ(play.run_until([&] { return play.exists(Kind::ques_restartme); }), 4);

    // With the question already open, the buttons behind it must do nothing; the count below would
    // rise if one of them opened another.
    for (const Kind button : {Kind::dead_restart, Kind::dead_highscore, Kind::dead_mainmenu})
        play.click(button).run(5);
    EXPECT_EQ(play.count(Kind::obj_makebackblack), 1);

    play.click(Kind::restartme_yes).run(2);
    EXPECT_FALSE(play.exists(Kind::youdiedshow));
    EXPECT_EQ(play.state().health, 100);
    // A sum of 0 stands for three zeros, as these counts do not go negative.
    EXPECT_EQ(play.state().shotsfired + play.state().powerups + play.state().zombieskilled, 0);
}

TEST(DeathButtons, TwoQuickClicksOpenOneQuestion) {
    Play play{{}, Room::PlayroomPC};
    // The second click lands before the first one's question has appeared, so the first click
    // alone must already shut out the other buttons.
    die(play, 0).run(105).click(Kind::dead_mainmenu).click(Kind::dead_restart).run(10);
    EXPECT_TRUE(play.exists(Kind::mainmenu_move));
    EXPECT_FALSE(play.exists(Kind::ques_restartme));
}

TEST(DeathButtons, HoldingAOpensOneQuestion) {
    Play play{{}, Room::PlayroomPC};
    // The button stays down through both checks, so a press that was read anew each frame would
    // open more questions.
    die(play, 0).run(105).steer_to(Kind::dead_mainmenu).hold(PadButton::a);
    EXPECT_EQ(play.run(2).count(Kind::mainmenu_move), 1);
    EXPECT_EQ(play.run(10).count(Kind::mainmenu_move), 1);
}

} // namespace
} // namespace murk
