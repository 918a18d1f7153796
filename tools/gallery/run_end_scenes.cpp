#include "gallery/scenes.hpp"
#include "runend/board.hpp"

namespace murk {
namespace {

// Ten names and scores from the highest down, among them a non-ASCII letter, a name too long for
// its column and one made of the widest letters.
constexpr const char* full_board = R"({
    "p1": "Ashgrove", "s1": 284650, "p2": "Marguerite", "s2": 197200, "p3": "bonepicker", "s3": 151980,
    "p4": "Zoë", "s4": 98410, "p5": "A name so very long that it would run right into its own score", "s5": 76300,
    "p6": "Old Tom", "s6": 48210, "p7": "WWWWWWWWWWWW", "s7": 31050, "p8": "Player", "s8": 12480,
    "p9": "night owl", "s9": 5300, "p10": "Jory", "s10": 950})";

// The figures go in after the 240 frames, so that play cannot add to them, and health far below
// zero ends the run in the frames that the caller plays next.
void fall(Play& play) {
    play.run(240);
    State& run = play.state();
    run.level = 14;
    run.powerups = 37;
    run.zombieskilled = 412;
    run.shotsfired = 2956;
    run.levelscore = 148210;
    run.health = -100;
}

void stage_deaths(Gallery& gallery) {
    struct Death {
        const char* name;
        Mode mode;
        Saved save{};
    };
    for (const auto& [name, mode, save] :
         {Death{"death-no-escape", Mode::no_escape},
          {"death-cornered", Mode::cornered, {.playerskin = 1, .highscorez3 = 200000}},
          {"death-pacifism", Mode::pacifism, {.playerskin = 9}}}) {
        Play play{save, play_room(mode, Device::windows)};
        fall(play);
        // The extra picture also costs 70 frames, so the no-escape screen is taken at 210 frames
        // after the fall and the others at 140.
        if (mode == Mode::no_escape) gallery.shoot("death-revealing", play.run(70));
        gallery.shoot(name, play.run(140));
    }
}

void stage_submission(Gallery& gallery, int status, const std::string& name) {
    Play play{{}, Room::PlayroomPC};
    fall(play);
    play.run(130).click(Kind::dead_highscore).run(16).type("Marguerite").run();
    // The panel and the sending look the same whatever the reply, so only the call with status 200
    // takes them.
    if (status == 200) gallery.shoot("death-name-panel", play);
    play.click(Kind::submitscores).point_at({100, 900});
    if (status == 200) gallery.shoot("death-sending", play.run());
    // The reply must come after the click on submit, since it answers the request that the click
    // sends.
    play.host.http.answer(1, status, "");
    gallery.shoot(name, play.run(2));
}

} // namespace

void stage_run_end_scenes(Gallery& gallery) {
    stage_deaths(gallery);
    stage_submission(gallery, 200, "death-submitted");
    stage_submission(gallery, 500, "death-not-submitted");

    for (const Board& board : boards) {
        // The three bests are scores from the reply: 48210 is sixth, 5300 ninth and 197200 second,
        // so each has a matching row on the board.
        Play play{{.highscorez = 48210, .highscorez2 = 5300, .highscorez3 = 197200}, board.room};
        play.host.http.answer(1, 200, full_board);
        gallery.shoot("board-" + std::string{room_names()[index_of(board.room)]}, play.run(10));
    }
}

} // namespace murk
