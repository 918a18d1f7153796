/*
 * Plays whole games against score boards that are kept in a file instead of on a server.
 * Submitting a score and looking at a board each build a new service and a new game, so whatever
 * one step finds of an earlier one has come through the fixture's file store. Between such steps
 * the tests change the settings or make the store fail, then look at what the board still shows.
 */
#include "rooms/saved_files.hpp"
#include "run_end.hpp"
#include "runend/local_boards.hpp"
#include "shell/save_file.hpp"

namespace murk {
namespace {

using testing::ElementsAre;

class LocalBoards : public testing::Test {
protected:
    /// In a game and a service that have just been started. Returns whether it was accepted.
    bool submit(double score, const std::string& name) {
        // Declared before the game, which is given a pointer to it, so that it is destroyed after
        // the game.
        auto service = start_service();
        Play play{
            {}, Room::playroom, {.device = Device::android, .more_settings = settings, .http = &service}};
        die_and_submit(play, score, name).run_until(Room::leaderroom);
        return play.host.dialogs.shown.back() == "Score Submitted!";
    }

    std::vector<std::string> shown_in(Room room) {
        auto service = start_service();
        Play play{{}, room, {.more_settings = settings, .http = &service}};
        return board_texts(play.run());
    }

    BoardServiceStandIn start_service() {
        MemoryFiles save_area;
        EXPECT_TRUE(save_area.write(settings_file_name, settings));
        return local_boards(files, Settings{save_area});
    }

    MemoryFiles files;
    std::string settings;
};

TEST_F(LocalBoards, KeepTheBestTenOfEachModeFromStartToStart) {
    // Score 3 goes in as d and 11 as l. The 6 arrives eleventh and pushes out b with 1; the second
    // 10 then pushes out c with 2 and ranks below the k that came first.
    for (const int score : {3, 11, 1, 7, 5, 9, 2, 10, 4, 8, 6})
        EXPECT_TRUE(submit(score, std::string(1, static_cast<char>('a' + score))));
    submit(10, "tie");
    EXPECT_THAT(shown_in(Room::leaderroom), ElementsAre("l", "11", "k", "10", "tie", "10", "j", "9", "i", "8",
                                                        "h", "7", "g", "6", "f", "5", "e", "4", "d", "3"));
    EXPECT_THAT(shown_in(Room::leader_2), ElementsAre());
    EXPECT_THAT(shown_in(Room::leader_3), ElementsAre());
}

TEST_F(LocalBoards, StoreNoTokenAndOutlastAChangeOfIt) {
    settings = "[Services]\nboard_token1=5ec2e7\n";
    EXPECT_TRUE(submit(5, "Ann"));
    EXPECT_THAT(files.read(BoardServiceStandIn::file_name).text, testing::Not(testing::HasSubstr("5ec2e7")));
    settings.clear();
    EXPECT_THAT(shown_in(Room::leaderroom), ElementsAre("Ann", "5"));
}

TEST_F(LocalBoards, NoNameCanDisturbTheFileOrTheOtherRows) {
    submit(30, "\"href\" 100%");
    // The line break is dropped and the rest stays plain text: the row keeps its 20 and takes no 9
    // from the name.
    submit(20, "x\ns1=9&score=9");
    submit(10, "\xff");
    EXPECT_THAT(shown_in(Room::leaderroom),
                ElementsAre("\"href\" 100%", "30", "xs1=9&score=9", "20", "\uFFFD", "10"));
}

TEST_F(LocalBoards, AFileThatFailsIsAFailedSubmissionAndLosesNothing) {
    submit(5, "Ann");
    // While only reads fail, writes still work: a failed read that passed for an empty board would
    // overwrite Ann's row.
    for (bool MemoryFiles::*fault : {&MemoryFiles::reads_fail, &MemoryFiles::writes_fail}) {
        files.*fault = true;
        EXPECT_FALSE(submit(9, "Bo"));
        files.*fault = false;
    }
    EXPECT_THAT(shown_in(Room::leaderroom), ElementsAre("Ann", "5"));
}

// The save folder is locked for each file that the game keeps there, and what killed writers left
// unfinished of each is cleared at the start: a file of which that is not so would go unguarded.
TEST_F(LocalBoards, AreKeptInAFileOfTheSaveFolderAsTheSettingsAre) {
    auto service = start_service();
    Play play{{}, Room::playroom, {.device = Device::android, .http = &service}};
    die_and_submit(play, 5, "Ann").run_until(Room::leaderroom);
    // Without this the loop below could pass with no board file written.
    ASSERT_TRUE(files.texts.contains(BoardServiceStandIn::file_name));
    for (const MemoryFiles* written : {&play.host.files, &files})
        for (const auto& [name, text] : written->texts)
            EXPECT_THAT(saved_files, testing::Contains(name)) << name << " is not among the saved files";
}

} // namespace
} // namespace murk
