/*
 * Opens the leaderboard and achievement rooms against a fake host and checks what they draw and
 * what they ask of it. Web requests are answered by their number, in the order they were made, and
 * a frame has to run before a reply can show. Links, dialogs and log lines are recorded by the
 * same host and read afterwards.
 */
#include "run_end.hpp"

namespace murk {
namespace {

using testing::Contains;
using testing::ElementsAre;

TEST(BoardRooms, ADisplayTakesOnlyTheReplyToItsOwnRequest) {
    Play play{{}, Room::leaderroom};
    // Moving on makes a second request while the first is still open, so the answer to number 1
    // comes too late and must show nothing.
    play.click(Kind::leaderswitch_right);
    play.host.http.answer(1, 200, R"({"p1":"Late","s1":1})");
    EXPECT_THAT(board_texts(play.run()), ElementsAre());

    // Scores of zero or less are left out, but their names are still drawn.
    play.host.http.answer(2, 200, R"({"p1":"Ann","s1":900,"p2":"Nil","s2":0,"p3":"Less","s3":-4})");
    EXPECT_THAT(board_texts(play.run()), ElementsAre("Ann", "900", "Nil", "Less"));
}

TEST(BoardRooms, ALongNameStopsShortOfItsScore) {
    Play play{{}, Room::leaderroom};
    // Sixty wide letters stay under the 64 at which names are cut, so only max_width can keep them
    // off the fourteen digits of the score.
    play.host.http.answer(1, 200, R"({"s1":99999999999999,"p1":")" + std::string(60, 'W') + "\"}");
    const auto& commands = play.run().world().picture().commands;
    const auto last_text = [&](char first) {
        DrawText last;
        for (const DrawCommand& command : commands)
            if (const auto* text = std::get_if<DrawText>(&command); text && text->text[0] == first)
                last = *text;
        EXPECT_GT(last.max_width, 0);
        return last;
    };
    const DrawText name = last_text('W');
    const DrawText score = last_text('9');
    // The name extends to the right of its position and the score to the left of its own, hence
    // the plus and the minus.
    EXPECT_LT(name.at.x + name.max_width, score.at.x - score.max_width);
}

TEST(BoardRooms, TheArrowsLeadThroughEachModesBestAndWebPage) {
    Play play{{.highscorez = 111, .highscorez2 = 222, .highscorez3 = 333},
              Room::leaderroom,
              {.more_settings = online}};
    // The rooms come in the order No Escape, Cornered, Pacifism, and Cornered's best is kept in
    // highscorez3, so 333 comes before 222.
    for (const char* best : {"111", "333", "222"}) {
        EXPECT_TRUE(play.click(Kind::obj_extendedclick).shows(best));
        if (play.room() != Room::leader_3) play.click(Kind::leaderswitch_right);
    }
    EXPECT_THAT(play.host.links.opened,
                ElementsAre("http://scores.test/Murkvandel-No-Escape",
                            "http://scores.test/Murkvandel-Cornered",
                            "http://scores.test/Zombies-Murkvandel-Pacifism-Leaderboard"));

    // Starts in leader_3, where the loop above stopped, and goes back past the first board to the
    // achievements.
    for (const Room room : {Room::leader_2, Room::leaderroom, Room::achiev_1})
        EXPECT_EQ(play.pad_click(Kind::leaderswitch_left).room(), room);
}

TEST(BoardRooms, AnArrowWithNowhereToGoOnlySounds) {
    for (const auto& [room, arrow] :
         {std::pair{Room::leader_3, Kind::leaderswitch_right}, {Room::achiev_1, Kind::leaderswitch_left}}) {
        // The layout holds the arrow alone, so the click can reach nothing else.
        Play play{{}, room, {.layout = RoomLayout{menu_size, no_sprite, {{arrow, {300, 300}}}}}};
        EXPECT_EQ(play.click(arrow).room(), room);
        EXPECT_EQ(play.times_played(Sound::s_pistolshot), 1);
    }
}

TEST(BoardRooms, WithoutAHostTheWebButtonSaysSo) {
    // The `online` settings are left out here, so there is no web page to open.
    Play play{{}, Room::leaderroom};
    play.click(Kind::obj_extendedclick);
    EXPECT_THAT(play.host.links.opened, ElementsAre());
    EXPECT_THAT(play.host.dialogs.shown, ElementsAre("No online board is set."));
}

TEST(BoardRooms, OnlyIosHasTheGamesServicesListsAndExperience) {
    // Every device gets the same layout, so whatever is absent on one was taken away by the game
    // and not by the room.
    const RoomLayout layout{menu_size,
                            no_sprite,
                            {{Kind::showscore_ach},
                             {Kind::obj_extendedachive, {300, 800}},
                             {Kind::obj_extendedclick, {900, 800}}}};
    for (const Device device : all_devices) {
        SCOPED_TRACE(testing::Message{} << device);
        const bool is_ios = device == Device::ios;
        Play play{
            {.achxp = 40}, Room::leader_2, {.device = device, .layout = layout, .more_settings = online}};
        EXPECT_EQ(play.shows("40 xp"), is_ios);
        EXPECT_EQ(play.exists(Kind::obj_extendedachive), is_ios);
        // On iOS the same button goes to the games service, whose call shows up in the log instead
        // of among the opened links.
        EXPECT_EQ(play.click(Kind::obj_extendedclick).host.links.opened.empty(), is_ios);
        if (!is_ios) continue;
        EXPECT_THAT(play.host.log.lines, Contains("games service: show leaderboards"));
        EXPECT_THAT(play.click(Kind::obj_extendedachive).host.log.lines,
                    Contains("games service: post score grp.achievementxp 40"));
    }
}

} // namespace
} // namespace murk
