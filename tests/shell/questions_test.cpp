/*
 * Exercises the questions and notices that stop the menus until they are answered. They share one
 * lock, `questionask`, which is held while a dialog is open and for thirty frames after its
 * answer, so that the input that closed one dialog cannot at once open another. The delete
 * question is followed further, through the reset to the title and on into the tutorial.
 */
#include "support/test.hpp"

namespace murk {
namespace {

TEST(DialogLock, IsHeldUntilThirtyFramesAfterTheAnswer) {
    Play play{{}, Room::menuroom};
    // Escape stays down for the rest of the test. Twenty frames are enough for the question to
    // grow to full size, and the held key opens only one.
    play.hold(Key::escape).run(20);
    EXPECT_EQ(play.count(Kind::ques_exitgame), 1);
    EXPECT_NEAR(play.the(Kind::ques_exitgame).scale.x, 1, 1e-9);

    // The press alone answers and clears every part of the dialog; the release comes later.
    play.hold_at(play.place_of(Kind::exitgame_no)).run();
    for (const Kind member :
         {Kind::ques_exitgame, Kind::exitgame_yes, Kind::exitgame_no, Kind::obj_makebackblack})
        EXPECT_FALSE(play.exists(member)) << member;

    // The click that answered ends on a button, and Escape is still down.
    play.release_at(play.place_of(Kind::clicklevelstats));
    // With Escape still held, the question returns as soon as the lock lets it, so the count of
    // frames is the length of the lock.
    EXPECT_EQ(play.run_until([&] { return play.exists(Kind::ques_exitgame); }), 30);
    EXPECT_EQ(play.room(), Room::menuroom);
}

TEST(ExitQuestion, YesEndsTheGame) {
    Play play{{}, Room::menuroom};
    // The second tap must not stack another question on the first.
    play.plug_pad().tap(PadButton::start).tap(PadButton::start);
    EXPECT_EQ(play.count(Kind::ques_exitgame), 1);
    EXPECT_TRUE(play.pad_click(Kind::exitgame_yes).world().has_ended());
}

TEST(DeleteQuestion, NoKeepsAndYesResetsEverything) {
    const Saved progress{.finishtutorial = 1, .corneredyes = 1, .zombiecoins = 500, .statspeed = 2};
    Play play{progress, Room::optionsroom, {.more_settings = "[Services]\nleaderboard_id1=mine\n"}};
    play.click(Kind::clickinidelete).run().click(Kind::delete_no).run(30);
    EXPECT_TRUE(play.state() == progress);

    play.click(Kind::clickinidelete).run().click(Kind::delete_yes);
    EXPECT_EQ(play.run(5).room(), Room::mainroom);
    EXPECT_TRUE(play.state() == Saved{});
    EXPECT_EQ(play.saved("zombiecoins"), 0);
    // The reset replaces the game's own values but keeps a section that was written by hand.
    EXPECT_THAT(play.host.files.read(settings_file_name).text, testing::HasSubstr("leaderboard_id1=mine"));
    // With `finishtutorial` back at 0, the title leads to the tutorial again.
    EXPECT_EQ(play.click(Vec{20, 20}).run().room(), Room::tutPC);
}

TEST(Notices, ShowTheirWordingAndCloseOnOk) {
    // The first two rows place the same kind, whose picture depends on the room.
    const std::tuple<Room, Kind, Sprite, Kind> notices[]{
        {Room::skinobones, Kind::ques_nobones, Sprite::ques_nobones, Kind::nobones_ok},
        {Room::skinmenu, Kind::ques_nobones, Sprite::spr_nocoinsbutton, Kind::nobones_ok},
        {Room::skinobones, Kind::ques_nobuy, Sprite::ques_nobuy, Kind::nobuy_ok},
        {Room::skinobones, Kind::outbones, Sprite::outbones, Kind::outbones_ok},
    };
    for (const auto& [room, notice, picture, ok] : notices) {
        Play play{{},
                  room,
                  {.layout = RoomLayout{menu_size, no_sprite, {{Kind::buttonreset}, {notice, {640, 360}}}}}};
        EXPECT_TRUE(play.shows(picture)) << picture;
        EXPECT_TRUE(play.state().questionask.is_held());
        EXPECT_FALSE(play.click(ok).exists(notice));
        EXPECT_FALSE(play.run(30).state().questionask.is_held());
    }
}

} // namespace
} // namespace murk
