/*
 * Checks who grants which achievement, at what value, and what the player and the games service
 * see of it. Court builds a room with one judge, so that tests can set the state, run frames and
 * read the save, the sounds and the log. The table covers the checker's own thresholds, the stats
 * page has 8 and 9, and the deeds 7, 17 and 19 are judged by direct calls. Two tests enter the
 * game's own rooms through Play instead.
 */
#include "achievements/achievement.hpp"
#include "achievements/numbered.hpp"
#include "shell/mode.hpp"

namespace murk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Calls = std::vector<std::string>;

constexpr Vec above_arena{850, -73};
constexpr Vec above_menu{640, -73};
constexpr Vec at_top{419, 11};
constexpr Vec counter{390, 10};
constexpr Vec below_counter{390, 160};

/// A room that holds only a judge and the coin counter's anchor.
class Court : public Play {
public:
    Court(Device device, Room room, Kind judge, const Saved& save = {})
        : Play{save,
               room,
               {.device = device,
                .layout =
                    RoomLayout{{1706, 960}}.add({{judge, {700, 300}}, {Kind::zombiecoinshowing, counter}})}} {
        // Two frames let the judge start and log in; emptying the log afterwards keeps that line
        // out of what the tests compare.
        run(2);
        calls_on_entry = take_service_calls();
    }

    [[nodiscard]] bool has_saved(int number) { return saved("ach" + std::to_string(number)) == 1; }
    // Counted by sound, as a badge plays this once when it appears; the count holds even after the
    // badge is gone.
    [[nodiscard]] int badges_shown() const { return times_played(Sound::achivenIOS); }
    // Empties the log as it reads, so a second call reports just what came in between.
    Calls take_service_calls() { return std::exchange(host.log.lines, {}); }

    Calls calls_on_entry;
};

// Leaves the judge nothing else to grant, so that a badge or sound in the test comes from the
// numbers under test.
Saved all_earned_but(std::initializer_list<int> missing) {
    Saved save;
    save.ach.values.fill(1);
    for (const int number : missing)
        save.ach[number] = 0;
    return save;
}

const std::string log_in = "games service: log in";

std::string post(int number) {
    return "games service: post achievement murkvandel.achievement." + std::to_string(number) + " 100";
}

// Turns a member pointer into a plain function, so that table rows can hold setters for different
// members in one function pointer type.
template <auto member>
void set(State& state, int value) {
    state.*member = value;
}

// An element of ach has no member pointer of its own, so the template above cannot reach it.
void set_ach7(State& state, int value) {
    state.ach[7] = value;
}

// The value is the first that grants; one less must not. The setter writes either into the state.
struct Threshold {
    int number;
    Mode mode;
    void (*reach)(State&, int);
    int value;
    Kind badge;
    Kind award;
    Vec award_place = at_top;
};

// The badge bears the achievement's number but for 21, which shows badge 19. Row 18 is granted by
// 7 being earned once the others are, hence its value of 1.
constexpr Threshold thresholds[]{
    {1, Mode::no_escape, set<&State::level>, 3, Kind::obj_badge_1, Kind::obj_coin5},
    {2, Mode::cornered, set<&State::level>, 7, Kind::obj_badge_2, Kind::obj_coin5},
    {3, Mode::no_escape, set<&State::level>, 12, Kind::obj_badge_3, Kind::obj_coin10},
    {4, Mode::no_escape, set<&State::level>, 22, Kind::obj_badge_4, Kind::obj_coin10},
    {5, Mode::cornered, set<&State::level>, 7, Kind::obj_badge_5, Kind::obj_coin5},
    {6, Mode::cornered, set<&State::level>, 22, Kind::obj_badge_6, Kind::obj_coin25},
    {10, Mode::no_escape, set<&State::zombiebucks>, 1000, Kind::obj_badge_10, Kind::obj_coin15},
    {11, Mode::pacifism, set<&State::levelscore>, 250'000, Kind::obj_badge_11, Kind::obj_coin15},
    {12, Mode::pacifism, set<&State::levelscore>, 100'000, Kind::obj_badge_12, Kind::obj_coin10},
    {13, Mode::no_escape, set<&State::deadzombie>, 100, Kind::obj_badge_13, Kind::obj_coin15},
    {14, Mode::cornered, set<&State::deadzombie>, 500, Kind::obj_badge_14, Kind::obj_coin10},
    {15, Mode::pacifism, set<&State::deadzombie>, 1000, Kind::obj_badge_15, Kind::obj_coin15},
    {16, Mode::no_escape, set<&State::deadzombie>, 10'000, Kind::obj_badge_16, Kind::obj_coin25},
    {18, Mode::no_escape, set_ach7, 1, Kind::obj_badge_18, Kind::obj_coin15, below_counter},
    {20, Mode::pacifism, set<&State::levelscore>, 50'000, Kind::obj_badge_20, Kind::obj_coin10,
     below_counter},
    {21, Mode::no_escape, set<&State::deaditem>, 1500, Kind::obj_badge_19, Kind::obj_coin15, below_counter},
};

TEST(Checker, GrantsEachAtItsThresholdOnceAndSavesIt) {
    for (const Device device : all_devices)
        for (const Threshold& row : thresholds) {
            SCOPED_TRACE(testing::Message{} << device << ' ' << row.number);
            // Leaving 7 out as well keeps row 18 from being granted in the two frames on entry; in
            // the other rows 18 counts as earned already.
            Court court{device, play_room(row.mode, device), Kind::CheckingAch,
                        all_earned_but({row.number, 7})};
            row.reach(court.state(), row.value - 1);
            court.run();
            EXPECT_FALSE(court.has_saved(row.number));

            row.reach(court.state(), row.value);
            court.run();
            EXPECT_TRUE(court.has_saved(row.number));
            // Windows pays 5 for number 13, where the other devices pay 15.
            const Kind award = row.number == 13 && device == Device::windows ? Kind::obj_coin5 : row.award;
            EXPECT_THAT(court.the(award).start_position, is_near(row.award_place));
            EXPECT_THAT(court.the(row.badge).start_position, is_near(above_arena));

            // The value still stands at its threshold, so a grant that ignored the save would
            // repeat in these frames and raise both counts.
            court.run(3);
            EXPECT_EQ(court.badges_shown(), 1);
            EXPECT_EQ(court.count(award), 1);
            EXPECT_THAT(court.take_service_calls(), IsEmpty());
        }
}

TEST(Checker, CountsWavesAndScoresOnlyInTheirOwnModes) {
    const struct {
        Mode mode;
        std::vector<int> earned;
    } cases[]{
        {Mode::no_escape, {1, 2, 3, 4, 11}},
        {Mode::cornered, {1, 2, 3, 4, 5, 6, 11}},
        {Mode::pacifism, {11, 12, 20}},
    };
    for (const Device device : all_devices)
        for (const auto& [mode, expected] : cases) {
            SCOPED_TRACE(play_room(mode, device));
            Court court{device, play_room(mode, device), Kind::CheckingAch};
            // This score meets 11, 12 and 20 at once, yet just pacifism may count the last two,
            // while 11 is granted in all three modes.
            court.state().levelscore = 250'000;
            // Waves 1 to 29 pass all the wave thresholds of the table, the highest being 22.
            // Number 5 shares wave 7 with number 2, but asks for cornered mode.
            for (court.state().level = 1; court.state().level < 30; ++court.state().level)
                court.run();

            // Collected in rising number, not in order of granting, so it compares with the sorted
            // lists above.
            std::vector<int> earned;
            for (int number = 1; number <= achievement_count; ++number)
                if (court.has_saved(number)) earned.push_back(number);
            EXPECT_EQ(earned, expected);
        }
}

// Number 18 needs 21 in place, and 21 is tested after it within a step, so the first run can grant
// 21 alone.
TEST(Checker, GrantsTheLastOfAllAStepAfterOneThatIsTestedLater) {
    Court court{Device::ios, Room::playroom, Kind::CheckingAch, all_earned_but({18, 21})};
    court.state().deaditem = 1500;
    court.run();
    EXPECT_TRUE(court.has_saved(21));
    EXPECT_FALSE(court.has_saved(18));
    court.run();
    EXPECT_TRUE(court.has_saved(18));
}

TEST(Checker, WatchesEveryPlayRoomAndSavesWhatOthersChanged) {
    for (const Device device : {Device::windows, Device::android})
        for (const Mode mode : {Mode::no_escape, Mode::cornered, Mode::pacifism}) {
            SCOPED_TRACE(play_room(mode, device));
            // The game's own layout is used, and the values meet their thresholds from the start:
            // deadzombie those of 13 to 16, and deaditem that of 21. Entering the room is enough
            // to grant them.
            Play play{{.deadzombie = 10'000, .deaditem = 1500}, play_room(mode, device), {.device = device}};
            EXPECT_EQ(play.times_played(Sound::achivenIOS), 5);
            EXPECT_EQ(play.saved("achxp"), 500 + 1000 + 2500 + 10'000 + 3000);
            // Coins for 13 to 16 and 21 make 15 + 10 + 15 + 25 + 15 = 80, less the 10 by which
            // Windows pays less for number 13.
            EXPECT_EQ(play.saved("zombiecoins"), device == Device::windows ? 70 : 80);

            // No grant follows from this value, so finding it in the save shows that the checker
            // writes without one.
            play.state().highscorez = 12;
            EXPECT_EQ(play.run().saved("highscorez"), 12);
        }
}

/// What one device does at a grant.
struct Reaction {
    Device device;
    // Granted and shown are separate, since Android, and Windows for one deed, save a grant
    // without showing a badge.
    bool is_granted;
    bool shows_badge;
    Calls calls;
};

void expect_reaction(Court& court, const Reaction& reaction, int number, Kind badge, Vec badge_place) {
    EXPECT_EQ(court.has_saved(number), reaction.is_granted);
    EXPECT_EQ(court.take_service_calls(), reaction.calls);
    // Stops the helper before a missing badge is asked for its place; the caller goes on, as
    // ASSERT returns from this function alone.
    ASSERT_EQ(court.count(badge), reaction.shows_badge ? 1 : 0);
    if (reaction.shows_badge) {
        EXPECT_THAT(court.the(badge).start_position, is_near(badge_place));
    }
}

TEST(StatsPageChecker, WantsAllFourStatsAndReactsByDevice) {
    constexpr double Saved::*stats[]{&Saved::statdamage, &Saved::statspeed, &Saved::stathealth,
                                     &Saved::statmagnet};
    // The figures are in the order of the stats above. Health counts downwards: for number 8, 1 is
    // short and 0.88 enough; for 9, four cuts of 0.12 bring it to 0.52, and 0.64 is one cut short.
    const struct {
        int number;
        Kind badge;
        std::array<double, 4> just_short;
        std::array<double, 4> enough;
    } cases[]{
        {8, Kind::obj_badge_8, {1, 1, 1, 1}, {1.25, 1.25, 0.88, 2}},
        {9, Kind::obj_badge_9, {1.75, 1.75, 0.64, 4}, {2, 2, 1 - 0.12 - 0.12 - 0.12 - 0.12, 5}},
    };
    for (const auto& [number, badge, just_short, enough] : cases)
        for (const Reaction& reaction :
             {Reaction{Device::windows, false, false, {}}, Reaction{Device::ios, true, true, {}},
              Reaction{Device::android, true, false, {log_in, post(number)}}}) {
            SCOPED_TRACE(testing::Message{} << reaction.device << ' ' << number);
            // The other of 8 and 9 is marked as earned, or reaching the figures for 9 would also
            // grant 8 and add its lines to the log.
            Court court{reaction.device, Room::statslevel, Kind::StatPageCheckAch, all_earned_but({number})};
            // In the last round none lags.
            for (std::size_t lagging = 0; lagging <= std::size(stats); ++lagging) {
                // Judges the round before, or the start in round 0; the final round is left to
                // expect_reaction.
                EXPECT_FALSE(court.has_saved(number)) << lagging;
                for (std::size_t stat = 0; stat < std::size(stats); ++stat)
                    court.state().*stats[stat] = (stat == lagging ? just_short : enough)[stat];
                // The save must come before the frames: on iOS the checker puts unsaved changes
                // back to their saved values.
                court.the<Object>(Kind::StatPageCheckAch).writevars();
                court.run(3);
            }
            expect_reaction(court, reaction, number, badge, above_menu);
        }
}

TEST(StatsPageChecker, UndoesAnUnsavedChangeOnIosAlone) {
    for (const Device device : all_devices) {
        Court court{device, Room::statslevel, Kind::StatPageCheckAch};
        // Nothing writes the 9 to the save, so iOS falls back to the saved 0 within one frame.
        court.state().zombiecoins = 9;
        EXPECT_EQ(court.run().state().zombiecoins, device == Device::ios ? 0 : 9) << device;
    }
}

TEST(Checkers, LogInAsTheirRoomStarts) {
    // The inner parentheses below keep the commas inside the braces from splitting the macro's
    // arguments.
    for (const Kind judge : {Kind::CheckingAch, Kind::StatPageCheckAch})
        EXPECT_THAT((Court{Device::ios, Room::statslevel, judge}.calls_on_entry), ElementsAre(log_in))
            << judge;
}

TEST(Deeds, AreGrantedOnceAndSavedWithEachDevicesReaction) {
    // One achievement can react differently by deed: on Windows 7 shows its badge for the beam but
    // not for the bolt, though both save it and pay.
    const struct {
        Judge judge;
        int number;
        Kind badge;
        Vec badge_place;
        std::optional<Kind> award;
        Reaction reactions[3];
    } deeds[]{
        {Judge::ray_bolt,
         7,
         Kind::obj_badge_7,
         above_arena,
         Kind::obj_coin3,
         {{Device::windows, true, false, {}},
          {Device::ios, true, true, {log_in}},
          {Device::android, true, false, {log_in, post(7)}}}},
        {Judge::ray_beam,
         7,
         Kind::obj_badge_7,
         above_arena,
         Kind::obj_coin10,
         {{Device::windows, true, true, {}},
          {Device::ios, true, true, {log_in}},
          {Device::android, true, false, {log_in, post(7)}}}},
        {Judge::page_link,
         17,
         Kind::obj_badge_17,
         above_menu,
         std::nullopt,
         {{Device::windows, false, false, {}},
          {Device::ios, true, true, {}},
          {Device::android, true, false, {post(17)}}}},
        {Judge::cornered_purchase,
         19,
         Kind::obj_badge_21,
         above_menu,
         std::nullopt,
         {{Device::windows, false, false, {}},
          {Device::ios, true, true, {log_in}},
          {Device::android, true, false, {log_in, post(19)}}}},
    };
    for (const auto& deed : deeds)
        for (const Reaction& reaction : deed.reactions) {
            SCOPED_TRACE(testing::Message{} << reaction.device << ' ' << deed.number);
            // No frame runs, so the checker is only something to judge by, and saves nothing itself.
            Court court{reaction.device, Room::playroom, Kind::CheckingAch};
            // The second judgement must find the number saved and do nothing, so that one badge,
            // one award and one set of service lines remain.
            for (int time = 0; time < 2; ++time)
                judge_achievements(court.the<Object>(Kind::CheckingAch), deed.judge);

            expect_reaction(court, reaction, deed.number, deed.badge, deed.badge_place);
            if (!deed.award) continue;
            ASSERT_EQ(court.count(*deed.award), 1);
            EXPECT_THAT(court.the(*deed.award).start_position, is_near({counter.x, 450}));
        }
}

// Goes through the purchase by clicks: the 150 coins are exactly the price, so none are left.
// Number 19 shows badge 21.
TEST(Deeds, BuyingCorneredIsOne) {
    Play play{{.zombiecoins = 150}, Room::levelselectings, {.device = Device::ios}};
    play.click(Kind::picklevel2).click(Kind::buycornered_yes).run(2);
    EXPECT_EQ(play.saved("ach19"), 1);
    EXPECT_EQ(play.saved("zombiecoins"), 0);
    EXPECT_TRUE(play.shows(Sprite::obj_badge_21));
}

} // namespace
} // namespace murk
