/*
 * Follows a score from the death screen, or from a button in a menu, to the request, the message
 * to the player and the room that comes next. The HTTP replies are given by hand, by the number of
 * the request, so a test decides in which frame a reply arrives or that none does. What differs
 * between devices, such as the way the name is asked for and the wait before the board, is checked
 * along the same path. The last tests stay at the name entry of the PC play room.
 */
#include "run_end.hpp"

namespace murk {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

struct ModeCase {
    Mode mode;
    std::string token;
    Room board_room;
    std::string android_id;
    std::string ios_id;
};

// The numbers do not run in parallel: cornered uses the third token but the second board room, and
// pacifism the second token but the third room.
const ModeCase modes[]{
    {Mode::no_escape, "aa1", Room::leaderroom, "murkvandel.no_escape", "grp.noescapemurkvandel"},
    {Mode::cornered, "cc3", Room::leader_2, "murkvandel.cornered", "grp.corneredmurkvandel"},
    {Mode::pacifism, "bb2", Room::leader_3, "murkvandel.pacifism", "grp.noescapepacifism"},
};

/// What the player has been told, if anything: true for success.
std::optional<bool> verdict(Play& play) {
    // The news comes as a sprite or as a dialog, depending on the device, so both are looked for.
    // Neither means that the game is still waiting.
    const auto was_told = [&](const char* message) {
        return std::ranges::count(play.host.dialogs.shown, message) > 0;
    };
    if (play.shows(Sprite::obj_subs) || was_told("Score Submitted!")) return true;
    if (play.shows(Sprite::submission_failure) || was_told("The score could not be submitted.")) return false;
    return std::nullopt;
}

TEST(Submission, GoesToTheModesBoardOnEveryDevice) {
    for (const Device device : all_devices) {
        for (const auto& [mode, token, board_room, android_id, ios_id] : modes) {
            SCOPED_TRACE(testing::Message{} << device << ' ' << board_room);
            Play play{{}, play_room(mode, device), {.device = device, .more_settings = online}};
            die_and_submit(play, 1250, "Ann").run(20);
            EXPECT_EQ(verdict(play), std::nullopt);

            // Request 1 is the submission. A 204 without a body is enough for success.
            play.host.http.answer(1, 204, "");
            EXPECT_EQ(verdict(play.run()), true);
            // Windows stays for about 100 frames after the reply before it opens the board;
            // elsewhere the board is there at once.
            EXPECT_NEAR(play.run_until(board_room), device == Device::windows ? 100 : 0, 1);
            EXPECT_FALSE(play.state().questionask.is_held());

            const std::string script = "http://scores.test/handle_score.php?tagid=" + token;
            EXPECT_THAT(play.host.http.requests,
                        ElementsAre(script + "&player=Ann&score=1250", script + "&getscore=10"));
            // The token is part of both addresses, so logging a whole address would break this.
            EXPECT_THAT(play.host.log.lines, Not(Contains(HasSubstr(token))));
            if (device == Device::windows)
                EXPECT_THAT(play.host.dialogs.shown, ElementsAre());
            else
                EXPECT_THAT(play.host.log.lines,
                            Contains("games service: post score " +
                                     (device == Device::ios ? ios_id : android_id) + " 1250"));
        }
    }
}

TEST(Submission, AFailureIsToldAndTheBoardStillFollows) {
    // Stands for no reply at all. The game then gives up by itself after about 300 frames, whereas
    // a bad status is told in the next frame or so.
    constexpr int silence = -1;
    for (const Device device : all_devices) {
        for (const int status : {0, 302, 500, silence}) {
            SCOPED_TRACE(testing::Message{} << device << ' ' << status);
            Play play{{}, play_room(Mode::no_escape, device), {.device = device}};
            die_and_submit(play, 1250, "Ann");
            // Taken for the game's own reply, this 200 would turn the verdict into a success.
            play.host.http.answer(7, 200, ""); // To some other request.
            if (status != silence) play.host.http.answer(1, status, "");

            EXPECT_NEAR(play.run_until([&] { return verdict(play).has_value(); }),
                        status == silence ? 300 : 1, 1);
            EXPECT_EQ(verdict(play), false);
            play.run_until(Room::leaderroom, 100);
        }
    }
}

TEST(Submission, TheDeathButtonsStayLockedUntilTheBoardRoom) {
    for (const Device device : {Device::windows, Device::android}) {
        Play play{{}, play_room(Mode::no_escape, device), {.device = device}};
        const auto click_all = [&] {
            for (const Kind button : {Kind::dead_highscore, Kind::dead_restart, Kind::dead_mainmenu})
                play.click(button).run(5);
            EXPECT_EQ(play.count(Kind::obj_makebackblack), device == Device::windows ? 1 : 0);
            EXPECT_EQ(play.host.http.requests.size(), 1);
        };
        die_and_submit(play, 10, "Ann").run(60);
        click_all();
        // Only Windows lingers in the play room after the reply, so only there is a second round
        // possible: 60 frames later it is still short of its 100.
        if (device != Device::windows) continue;
        play.host.http.answer(1, 200, "");
        play.run(60);
        click_all();
    }
}

TEST(Submission, AButtonOfOneModeGoesOnByTheFirstGameFlag) {
    struct Case {
        Kind button;
        double firstgame;
        const char* token;
        const char* leaderboard;
        Room next;
    };
    // The flag picks the next room: 0 leads to rtut_ded, 1 to the board of the button's mode and 2
    // to the menu.
    for (const auto& [button, firstgame, token, leaderboard, next] :
         {Case{Kind::finishclickhighscore, 0, "aa1", "Murkvandel HighScore", Room::rtut_ded},
          {Kind::hsfinishclick_cornered, 1, "cc3", "grp.corneredmurkvandel", Room::leader_2},
          {Kind::finishclickpacifistscore, 2, "bb2", "grp.noescapepacifism", Room::menuroom}}) {
        SCOPED_TRACE(testing::Message{} << button);
        const RoomLayout layout{menu_size, no_sprite, {{button, {300, 300}}}};
        Play play{{.firstgame = firstgame},
                  Room::menuroom,
                  {.device = Device::ios, .layout = layout, .more_settings = online}};
        // The second click comes while the first submission is open and must add no request.
        play.click(button).click(button);
        // The prompt was cancelled.
        EXPECT_THAT(play.host.http.requests, ElementsAre(HasSubstr(token + std::string{"&player=Player&"})));
        EXPECT_THAT(play.host.log.lines, Contains(HasSubstr(leaderboard)));

        play.host.http.answer(1, 200, "");
        EXPECT_EQ(play.run().room(), next);
        EXPECT_FALSE(play.state().questionask.is_held());
    }
}

class NameEntry : public testing::Test {
protected:
    // Runs through a death with 90 points to the open name entry. The game is declared further
    // down, but members are built before this body runs.
    NameEntry() { die(play, 90).run(105).click(Kind::dead_highscore).run(4); }

    Play& type(const std::string& text) { return play.type(text).run().release(Key::other).run(); }

    Play play{{}, Room::PlayroomPC};
};

TEST_F(NameEntry, ThePromptBlinksUntilTheFirstKey) {
    EXPECT_EQ(play.run_until([&] { return !play.shows("start typing"); }), 20);
    EXPECT_EQ(play.run_until([&] { return play.shows("start typing"); }), 20);
    EXPECT_TRUE(type("A").shows("A"));
    EXPECT_FALSE(play.exists(Kind::starttypingg));
}

TEST_F(NameEntry, HoldsTwelveCharactersOfWhatWasReallyTyped) {
    // Backspace on an empty name, and below it keys that type no text, leave the name as it was.
    play.tap(Key::backspace);
    type("Zoë").tap(Key::left).tap(Key::other);
    EXPECT_TRUE(play.shows("Zoë"));
    // The limit counts characters, not bytes: three are there already, so nine of these twelve fit
    // and xyz is cut off. Backspace likewise removes the whole two-byte ö.
    EXPECT_TRUE(type("åäöåäöåäöxyz").shows("Zoëåäöåäöåäö"));
    EXPECT_TRUE(play.tap(Key::backspace).shows("Zoëåäöåäöåä"));
    // One sound for each of the six presses above, with a typed text counting as one however long
    // it is.
    EXPECT_EQ(play.times_played(Sound::shothit_1) + play.times_played(Sound::shothit_2) +
                  play.times_played(Sound::shothit_3),
              6);
}

TEST_F(NameEntry, OnlyAFreshPressOfTheGamepadSubmits) {
    // The trigger is already down when the cursor reaches the button, and that must not submit.
    // The tap of A does, even with an empty name.
    play.plug_pad().hold(PadButton::right_trigger).run().steer_to(Kind::submitscores);
    EXPECT_THAT(play.host.http.requests, ElementsAre());
    play.tap(PadButton::a);
    EXPECT_THAT(play.host.http.requests, ElementsAre(testing::EndsWith("&player=&score=90")));
}

} // namespace
} // namespace murk
