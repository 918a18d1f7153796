/*
 * Covers buying and choosing skins in the skinmenu, and how the chosen one is drawn over the
 * player in the menu and in play. The SkinShop tests click through the menu and compare coins, the
 * u_skin flags and playerskin; the Costumes tests start from a save that already names a look. The
 * number in playerskin links them: 0 is the plain player and 1 to 9 are the skins. Clicks count
 * only after opening_frames while skins are still for sale, and after lock_frames once a dialog
 * has closed.
 */
#include "support/field.hpp"

namespace murk {
namespace {

// Frames in which a menu with skins left to buy ignores clicks after it is entered.
constexpr int opening_frames = 10;
constexpr int lock_frames = 30;

Saved with_all_skins() {
    Saved save{.finishtutorial = 1};
    save.u_skin.values.fill(1);
    return save;
}

TEST(SkinShop, EachSkinCostsExactlyItsPriceAndCanThenBeChosen) {
    // The rows must stay in the order of the skin numbers, because the loop counts them to build
    // the save key and the expected playerskin. Buying swaps the locked button for the owned one,
    // so the two are different kinds.
    constexpr struct {
        double price;
        Kind locked, yes, owned;
    } skins[]{
        {50, Kind::obj_skin1, Kind::skin1_yes, Kind::obj_skin1_u},
        {250, Kind::obj_skin2, Kind::skin2_yes, Kind::obj_skin2_u},
        {250, Kind::obj_skin3, Kind::skin3_yes, Kind::obj_skin3_u},
        {100, Kind::obj_skin4, Kind::skin4_yes, Kind::obj_skin4_u},
        {50, Kind::obj_skin5, Kind::skin5_yes, Kind::obj_skin5_u},
        {100, Kind::obj_skin6, Kind::skin6_yes, Kind::obj_skin6_u},
        {150, Kind::obj_skin7, Kind::skin7_yes, Kind::obj_skin7_u},
        {100, Kind::obj_skin8, Kind::skin8_yes, Kind::obj_skin8_u},
        {150, Kind::obj_skin9, Kind::skin9_yes, Kind::obj_skin9_u},
    };
    for (int number = 0; const auto& skin : skins) {
        // The count goes up here, so the first row is skin 1 and its flag is u_skin1.
        SCOPED_TRACE(++number);
        Play play{{.zombiecoins = skin.price - 1}, Room::skinmenu};
        play.run(opening_frames).click(skin.locked);
        EXPECT_FALSE(play.exists(skin.yes));
        // The refusal shows its own picture for coins, but its button is the same nobones_ok as in
        // the shop that takes bones.
        EXPECT_TRUE(play.shows(Sprite::spr_nocoinsbutton));
        play.click(Kind::nobones_ok).run(lock_frames);

        play.state().zombiecoins = skin.price;
        play.click(skin.locked).click(skin.yes).run(lock_frames);
        EXPECT_EQ(play.saved("zombiecoins"), 0);
        EXPECT_EQ(play.saved("u_skin" + std::to_string(number)), 1);
        // Buying a skin does not put it on; that takes the click on the owned button below.
        EXPECT_EQ(play.state().playerskin, 0);

        play.click(skin.owned);
        EXPECT_EQ(play.state().playerskin, number);
        EXPECT_EQ(play.the(Kind::check_skin).position, play.the(skin.owned).position);
    }
}

TEST(SkinShop, TheLockHoldsOnEntryAndUnderADialogExceptForAGamepadsChoice) {
    // 250 coins are exactly the price of skin 2, and skin 1 is owned, so only the lock can be what
    // stops the early clicks.
    Saved save{.zombiecoins = 250};
    save.u_skin[1] = 1;
    Play play{save, Room::skinmenu};
    EXPECT_TRUE(play.shows(Sprite::obj_skin1_u));
    play.click(Kind::obj_skin2).click(Kind::obj_skin1_u);
    EXPECT_FALSE(play.exists(Kind::ques_buyskin2));

    // The gamepad opens the dialog for skin 2, and the two mouse clicks after it must change
    // nothing. A single obj_makebackblack shows that no second dialog was stacked on the first.
    play.run(opening_frames).pad_click(Kind::obj_skin2).click(Kind::obj_skin1_u).click(Kind::obj_skin8);
    EXPECT_EQ(play.count(Kind::obj_makebackblack), 1);
    EXPECT_EQ(play.state().playerskin, 0);
    // The exception: a gamepad press still chooses an owned skin while the dialog is open.
    EXPECT_EQ(play.pad_click(Kind::obj_skin1_u).state().playerskin, 1);

    play.click(Kind::skin2_no);
    EXPECT_FALSE(play.exists(Kind::ques_buyskin2));
    EXPECT_EQ(play.state().zombiecoins, 250);
}

TEST(SkinShop, WithEverySkinBoughtAChoiceLastsIntoTheNextRunAndTheFile) {
    for (const Device device : all_devices) {
        SCOPED_TRACE(testing::Message{} << device);
        Play play{with_all_skins(), Room::skinmenu, {.device = device}};
        // No opening frames are run first: with nothing left to buy, the very first click counts.
        // It must also be saved at once and not when the room is left.
        EXPECT_EQ(play.click(Kind::obj_skin8_u).saved("playerskin"), 8) << "the window may be closed now";
        play.click(Kind::object107).run(30);
        EXPECT_TRUE(play.shows(Sprite::s8_guy));
        EXPECT_FALSE(play.shows(Sprite::object106));
        // The skin's figure covers object106 at the same place, so that one must stop drawing
        // itself.
        EXPECT_EQ(play.the(Kind::guy_menuoverlay).position, play.the(Kind::object106).position);

        EXPECT_TRUE(play.enter(play_room(Mode::no_escape, device)).run(5).shows(Sprite::s8_pistol));
        EXPECT_EQ(play.enter(Room::skinmenu).click(Kind::obj_skin0_u).state().playerskin, 0);
    }
}

TEST(Costumes, AnEditedLookIsWornIfItExistsAndIsOtherwiseTheSurvivor) {
    // Look 4 is worn without having been bought. It exists, so it stays, and the mark sits on the
    // button that is still locked.
    Play unbought{{.playerskin = 4}, Room::skinmenu};
    EXPECT_EQ(unbought.the(Kind::check_skin).position, unbought.the(Kind::obj_skin4).position);

    // The looks run from 0 to 9, so -1 and 10 lie just outside. 1e300 does not fit in an int, and
    // converting it would be undefined, so the range has to be tested on the double.
    for (const double look : {-1.0, 10.0, 1e300}) {
        Play play{{.playerskin = look}, Room::skinmenu};
        EXPECT_EQ(play.the(Kind::check_skin).position, play.the(Kind::obj_skin0_u).position);
        EXPECT_TRUE(play.enter(Room::menuroom).run(30).shows(Sprite::object106));
        EXPECT_TRUE(play.enter(Room::PlayroomPC).run().shows(Sprite::spr_g_pistol));
    }
}

TEST(Costumes, AWholeFigureReplacesThePlayerAndAHeadSitsOnIt) {
    // A row's position is its skin number. Rows marked true leave the player visible under the
    // head; the others hide it, since two figures would be drawn otherwise.
    constexpr struct {
        Sprite worn;
        bool shows_player;
    } looks[]{{Sprite::spr_g_none, true}, {Sprite::s1_none, false}, {Sprite::s2_none, false},
              {Sprite::s3_head, true},    {Sprite::s4_head, true},  {Sprite::s5_none, false},
              {Sprite::s6_head, true},    {Sprite::s7_head, true},  {Sprite::s8_none, false},
              {Sprite::s9_none, false}};
    for (double number = 0; const auto& look : looks) {
        SCOPED_TRACE(number);
        Play play{{.playerskin = number}, Room::PacifistPC};
        // Ten frames of walking make the overlay keep up with a moving player before the positions
        // are compared.
        play.hold(Key::d).run(10);
        EXPECT_TRUE(play.shows(look.worn));
        EXPECT_EQ(play.shows(Sprite::spr_g_none), look.shows_player);
        EXPECT_EQ(play.shows(Sprite::skin_spinner), number == 4);
        EXPECT_EQ(play.shows(Sprite::hairfollow), number == 6);
        EXPECT_EQ(play.the(Kind::skin_overlay).position, play.the(Kind::objplay_weapon).position);
        ++number;
    }
}

TEST(Costumes, AWholeFigureFollowsEveryPoseOfTheShotgun) {
    Field field{{.save = {.playerskin = 5}}};
    const Instance& overlay = field.spawn(Kind::skin_overlay);
    field.take(Kind::objshotdrop).hold_at({850, 100});
    // The poses are listed in the order in which a shot brings them up, as run_until waits for one
    // after the other.
    for (const auto& [pose, worn] :
         {std::pair{Sprite::spr_g_shot_s, Sprite::s5_shot_s}, {Sprite::spr_g_shot_r, Sprite::s5_shot_r}}) {
        field.run_until([&] { return field.player().sprite == pose; });
        EXPECT_EQ(overlay.sprite, worn);
    }
    EXPECT_EQ(overlay.animation_speed, 0.5);
    EXPECT_EQ(overlay.angle, field.player().angle);
}

TEST(Costumes, TheHairSwingsAfterTheHead) {
    Field field{{.save = {.playerskin = 6}}};
    // The player finishes turning before the overlay appears, so the hair's movement is all that
    // is measured.
    field.point_at(Field::centre - Vec{0, 300}).run(30);
    field.spawn(Kind::skin_overlay);
    const Instance& hair = field.run(2).the(Kind::hairfollow);
    // After two frames the hair is caught in mid-swing. After 40 more it must have settled 13
    // pixels behind the player's facing.
    EXPECT_NEAR(hair.angle, 18, 0.5);
    field.run(40);
    EXPECT_THAT(hair.position, is_near(field.player().position - along(field.player().angle, 13)));
}

TEST(Costumes, OnlyTheChickenClucksAndNeverOverItself) {
    // Look 3 is the one that clucks. Look 7 is also a head and must stay silent.
    for (const double look : {3, 7}) {
        Field field{{.save = {.playerskin = look}}};
        field.spawn(Kind::skin_overlay);
        int most_at_once = 0;
        for (int frame = 0; frame < 6000; ++frame) {
            int playing = 0;
            // The five sounds are added up, so two different clucks at the same time would count
            // as 2. A final maximum of 1 proves both that it clucks and that it does not overlap
            // itself.
            for (const Sound cluck : {Sound::buck1, Sound::buck2, Sound::buck3, Sound::buck4, Sound::buck5})
                playing += field.host.audio.is_playing(cluck) ? 1 : 0;
            most_at_once = std::max(most_at_once, playing);
            field.run();
        }
        EXPECT_EQ(most_at_once, look == 3 ? 1 : 0);
    }
}

} // namespace
} // namespace murk
