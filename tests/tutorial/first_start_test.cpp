/*
 * Plays a fresh install from the title through tutorial, notes, first death and second run, once
 * for each way of holding the game. The fixture builds the game and an autopilot from the test's
 * Setting; the autopilot does the fighting, while the helpers press the buttons between rooms. The
 * helpers rely on the room that the step before ended in, so they work only in the order of the
 * story.
 */
#include "harness/autopilot.hpp"
#include "shell/mode.hpp"
#include "support/test.hpp"

namespace murk {
namespace {

struct Setting {
    const char* name;
    Hands hands;
    Device device;

    // Also gives the tests their names through PrintToStringParamName, so a name may hold only
    // letters, digits and underscores.
    friend std::ostream& operator<<(std::ostream& out, const Setting& setting) { return out << setting.name; }
};

/// Somebody who has just installed the game, and has only their hands to play it with.
class LongFirstStart : public testing::TestWithParam<Setting> {
protected:
    // The members are built by now, so this wipes the files of a game that already stands in
    // Room::Init.
    LongFirstStart() { play.host.files.texts.clear(); }

    void click(Kind button) { hands == Hands::gamepad ? play.pad_click(button) : play.click(button); }

    // The gamepad is plugged in here, so this has to come before the first pad_click.
    void pass_title(Room next) {
        play.run_until(Room::mainroom);
        play.run(30);
        hands == Hands::gamepad ? play.plug_pad().tap(PadButton::a) : play.click(Vec{640, 360});
        play.run_until(next, 10);
    }

    // Returns void because ASSERT_EQ needs it; a wrong room ends this helper but not the test that
    // called it. The 90 frames let the button appear, as it ignores clicks at first.
    void read_notes(std::initializer_list<Room> notes) {
        for (const Room note : notes) {
            ASSERT_EQ(play.run(90).room(), note);
            click(Kind::tut_next);
        }
    }

    void die_and_leave() {
        play.run_until([&] { return play.exists(Kind::dead_mainmenu); }, 20'000);
        play.run(60);
        click(Kind::dead_mainmenu);
        play.run(5);
        click(Kind::mainmenu_yes);
        play.run(2);
    }

    void start_run() {
        click(Kind::object108);
        play.run_until(Room::levelselectings, 30);
        click(Kind::picklevel1);
        play.run_until(play_room(Mode::no_escape, device), 30);
    }

    const Hands hands = GetParam().hands;
    const Device device = GetParam().device;
    // Declared after device and before pilot, since members are built in this order and each needs
    // the one before.
    Play play{{}, Room::Init, {.device = device}};
    Autopilot pilot{play, hands};
};

TEST_P(LongFirstStart, LeadsThroughTutorialNotesAndFirstDeath) {
    pass_title(tutorial_room(device));
    pilot.play_until([&] { return play.room() == Room::room_tut_finish; }, 15'000);
    pilot.let_go();
    // The same eleven that the last lesson of the tutorial sends.
    EXPECT_EQ(play.saved("deadzombie"), 11);

    read_notes({Room::room_tut_finish, Room::freepower_note});
    click(Kind::buydamage25);
    click(Kind::damge25_yes);
    // The upgrade has to be bought before this, as the upgrade room shows no button to go on until
    // then.
    read_notes({Room::tut_freepower, Room::rtut_gold, Room::rtut_pause});
    pass_title(Room::menuroom);
    EXPECT_EQ(play.saved("statdamage"), 1.25);
    EXPECT_TRUE(play.exists(Kind::tut_firstgame));

    start_run();
    EXPECT_TRUE(play.exists(Kind::tut_pausearrow));
    pilot.play_until([&] { return play.state().level > 2; }, 10'000);
    pilot.let_go();
    die_and_leave();
    read_notes({Room::rtut_ded, Room::rtut_leader});
    ASSERT_EQ(play.room(), Room::menuroom);
    EXPECT_EQ(play.saved("firstgame"), 2);

    // The second death leads straight to the menu, without the two notes that followed the first.
    start_run();
    die_and_leave();
    EXPECT_EQ(play.room(), Room::menuroom);
}

INSTANTIATE_TEST_SUITE_P(Long, LongFirstStart,
                         testing::Values(Setting{"MouseAndKeys", Hands::mouse_and_keys, Device::windows},
                                         Setting{"Gamepad", Hands::gamepad, Device::windows},
                                         Setting{"Touch", Hands::touch, Device::android}),
                         testing::PrintToStringParamName());

} // namespace
} // namespace murk
