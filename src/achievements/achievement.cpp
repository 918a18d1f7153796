/*
 * Decides which achievements have just been reached and hands them out. judge_achievements looks
 * up the reaction for the judge and the device and, unless it is never, walks the table in order
 * and passes each row that is due to grant. A row is due when its judge matches, its flag in
 * state().ach is still 0 and its condition holds. grant raises that flag before it shows or pays
 * anything, so the flags both bar a second grant and feed the conditions of the rows that follow.
 */
#include "achievements/achievement.hpp"

#include "shell/mode.hpp"

namespace murk {
namespace {

using Condition = bool (*)(const State&, std::optional<Mode>);

/// What a grant does on one device, in this order.
enum Reaction : std::uint8_t {
    // Zero ends judge_achievements before the flag is raised, so the achievement stays open on
    // that device.
    never = 0,
    // No line of grant tests this bit; being nonzero is enough to raise the flag and pay the coin
    // award.
    flag_only = 1,
    log_in = 2,
    badge = 4,
    post = 8,
};

// A reaction is an int because it may join several bits: log_in | post is 2 | 8 = 10, which no
// enumerator names.
struct Reactions {
    int windows;
    int ios;
    int android;
    Vec badge_place;
};

constexpr Vec above_arena{850, -73};
constexpr Vec above_menu{640, -73};

constexpr Reactions reactions_of(Judge judge) {
    switch (judge) {
    case Judge::checker: return {badge, badge, badge, above_arena};
    case Judge::stats_page: return {never, badge, log_in | post, above_menu};
    case Judge::ray_bolt: return {flag_only, log_in | badge, log_in | post, above_arena};
    case Judge::ray_beam: return {badge, log_in | badge, log_in | post, above_arena};
    case Judge::page_link: return {never, badge, post, above_menu};
    case Judge::cornered_purchase: return {never, log_in | badge, log_in | post, above_menu};
    }
    return {};
}

enum class AwardPlace : std::uint8_t { top, below_counter, below_shot };

struct Achievement {
    int number;
    Judge judge;
    Condition condition;
    Kind badge;
    std::optional<Kind> award{};
    AwardPlace place = AwardPlace::top;
    std::optional<Kind> award_on_windows{}; ///< Where it differs.
};

// Holds outside any mode too, since an empty optional is unequal to Mode::pacifism; cornered_at
// fails there.
template <int level>
constexpr Condition shooting_at = [](const State& state, std::optional<Mode> mode) {
    return state.level == level && mode != Mode::pacifism;
};

template <int level>
constexpr Condition cornered_at = [](const State& state, std::optional<Mode> mode) {
    return state.level == level && mode == Mode::cornered;
};

// The bound is exclusive, so the limits sit one below the goal: 999 first passes at 1000.
template <auto counter, int limit>
constexpr Condition more_than =
    [](const State& state, std::optional<Mode>) { return state.*counter > limit; };

template <int limit>
constexpr Condition pacifist_over = [](const State& state, std::optional<Mode> mode) {
    return state.levelscore > limit && mode == Mode::pacifism;
};

bool done(const State& /*state*/, std::optional<Mode> /*mode*/) {
    return true;
}

// Health improves downwards, unlike the other three: it counts as raised below 1 and has its limit
// at 0.52.
bool every_stat_raised(const State& state, std::optional<Mode> /*mode*/) {
    return above(state.statdamage, 1) && above(state.statspeed, 1) && below(state.stathealth, 1) &&
           above(state.statmagnet, 1);
}

bool every_stat_at_limit(const State& state, std::optional<Mode> /*mode*/) {
    return same(state.statdamage, 2) && same(state.statspeed, 2) && same(state.stathealth, 0.52) &&
           same(state.statmagnet, 5);
}

// A row is tested only while its own flag is 0, so the one missing flag must be this
// achievement's: with 21 flags, 20 must be 1. Flags raised by later rows count at the next call.
bool all_others_held(const State& state, std::optional<Mode> /*mode*/) {
    return std::ranges::count(state.ach.values, 1.0) == std::ssize(state.ach.values) - 1;
}

// In the order in which they are tested. Badges 19 and 21 are crossed on purpose.
constexpr Achievement achievements[]{
    {1, Judge::checker, shooting_at<3>, Kind::obj_badge_1, Kind::obj_coin5},
    {2, Judge::checker, shooting_at<7>, Kind::obj_badge_2, Kind::obj_coin5},
    {3, Judge::checker, shooting_at<12>, Kind::obj_badge_3, Kind::obj_coin10},
    {4, Judge::checker, shooting_at<22>, Kind::obj_badge_4, Kind::obj_coin10},
    {5, Judge::checker, cornered_at<7>, Kind::obj_badge_5, Kind::obj_coin5},
    {6, Judge::checker, cornered_at<22>, Kind::obj_badge_6, Kind::obj_coin25},
    {7, Judge::ray_bolt, done, Kind::obj_badge_7, Kind::obj_coin3, AwardPlace::below_shot},
    {7, Judge::ray_beam, done, Kind::obj_badge_7, Kind::obj_coin10, AwardPlace::below_shot},
    {8, Judge::stats_page, every_stat_raised, Kind::obj_badge_8},
    {9, Judge::stats_page, every_stat_at_limit, Kind::obj_badge_9},
    {10, Judge::checker, more_than<&State::zombiebucks, 999>, Kind::obj_badge_10, Kind::obj_coin15},
    {11, Judge::checker, more_than<&State::levelscore, 249'999>, Kind::obj_badge_11, Kind::obj_coin15},
    {12, Judge::checker, pacifist_over<99'999>, Kind::obj_badge_12, Kind::obj_coin10},
    {13, Judge::checker, more_than<&State::deadzombie, 99>, Kind::obj_badge_13, Kind::obj_coin15,
     AwardPlace::top, Kind::obj_coin5},
    {14, Judge::checker, more_than<&State::deadzombie, 499>, Kind::obj_badge_14, Kind::obj_coin10},
    {15, Judge::checker, more_than<&State::deadzombie, 999>, Kind::obj_badge_15, Kind::obj_coin15},
    {16, Judge::checker, more_than<&State::deadzombie, 9999>, Kind::obj_badge_16, Kind::obj_coin25},
    {17, Judge::page_link, done, Kind::obj_badge_17},
    {18, Judge::checker, all_others_held, Kind::obj_badge_18, Kind::obj_coin15, AwardPlace::below_counter},
    {19, Judge::cornered_purchase, done, Kind::obj_badge_21},
    {20, Judge::checker, pacifist_over<49'999>, Kind::obj_badge_20, Kind::obj_coin10,
     AwardPlace::below_counter},
    {21, Judge::checker, more_than<&State::deaditem, 1499>, Kind::obj_badge_19, Kind::obj_coin15,
     AwardPlace::below_counter},
};

Vec place_of_award(const Object& by, AwardPlace place) {
    // Returns before the lookup, so only the two other places need the coin counter in the room.
    if (place == AwardPlace::top) return {419, 11};
    const Vec counter = by.the(Kind::zombiecoinshowing).position;
    // With the counter at (400, 30) and a shot at y 500, below_counter gives (400, 180) and
    // below_shot (400, 650).
    return {counter.x, (place == AwardPlace::below_shot ? by.position.y : counter.y) + 150};
}

void post_to_games_service(const Object& by, int number) {
    GamesService& service = by.ports().games_service;
    const auto key = "achievement_id" + std::to_string(number);
    const auto fallback = "murkvandel.achievement." + std::to_string(number);
    // With the service unavailable nothing is posted, but the flag, badge and award of the grant
    // stand.
    if (service.is_available()) service.post_achievement(by.setting({key, fallback}), 100);
}

void grant(Object& by, const Achievement& achievement, int reaction, Vec badge_place) {
    by.state().ach[achievement.number] = 1;
    if (reaction & log_in) by.ports().games_service.log_in();
    if (reaction & badge) by.spawn(achievement.badge, badge_place);
    if (reaction & post) post_to_games_service(by, achievement.number);

    // Paid whatever the reaction bits say. Achievement 13 alone differs on Windows: obj_coin5 in
    // place of obj_coin15.
    const auto award =
        by.on_windows() && achievement.award_on_windows ? achievement.award_on_windows : achievement.award;
    if (award) by.spawn(*award, place_of_award(by, achievement.place));
    by.writevars();
}

} // namespace

void judge_achievements(Object& by, Judge judge) {
    const auto [windows, ios, android, badge_place] = reactions_of(judge);
    const int reaction = by.on_windows() ? windows : by.device() == Device::ios ? ios : android;
    if (reaction == never) return;

    const auto mode = mode_of(by.room());
    // One call can grant several rows: 1000 in deadzombie with no flag raised brings 13, 14 and
    // 15. Number 7 has two rows, for bolt and beam, and whichever judge comes first closes the
    // other.
    for (const Achievement& achievement : achievements)
        if (achievement.judge == judge && by.state().ach[achievement.number] == 0 &&
            achievement.condition(by.state(), mode))
            grant(by, achievement, reaction, badge_place);
}

} // namespace murk
