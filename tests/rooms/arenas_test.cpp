/*
 * Runs the arena rooms frame by frame and checks how their walls, pits, gates, corners and
 * doorways act on the player, zombies, drops and shots. Each test builds its own Play, and several
 * remove the room's spawners with quieten before they place something by hand and run until it is
 * taken, swallowed or pushed aside. Walks to a coin go through fetch, which steers with
 * push_toward and needs a gamepad plugged in.
 */
#include "shell/mode.hpp"
#include "support/field.hpp"

namespace murk {
namespace {

constexpr Rect on_screen{0, 0, arena_size.x, arena_size.y};

/// Takes away whatever would bring zombies or drops of its own accord.
Play& quieten(Play& play) {
    // Clears only what the room holds at this moment, so it has to be called again after each
    // enter.
    for (const Kind kind : {Kind::levelgenerator1, Kind::levelgenerator2, Kind::levelgenerator3,
                            Kind::mousemaker3, Kind::totalscoreshow})
        play.destroy_all(kind);
    return play;
}

void push_toward(Play& play, Vec goal) {
    // The direction is worked out once, from where the player stands now. A walk that must end on
    // its goal has to call this again every frame, as fetch does.
    play.push(Stick::left, along(direction_of(goal - play.the(Kind::objplay_weapon).position)));
}

/// Drops a coin and walks the player at it from `start` until it is taken.
void fetch(Play& play, Vec start, Vec place) {
    play.the(Kind::objplay_weapon).position = start;
    play.spawn(Kind::objmoneydrop, place);
    // Read before any frame runs, so that a rise of exactly one can only come from this walk.
    const int taken = play.state().powerups;
    // The condition steers as well as tests: each time it is asked, it aims the stick afresh and
    // then looks for the coin.
    play.plug_pad().run_until([&] {
        push_toward(play, place);
        return !play.exists(Kind::objmoneydrop);
    });
    EXPECT_EQ(play.state().powerups, taken + 1) << place;
}

TEST(Arenas, DropsInTheFurthestCornersCanBeTaken) {
    Play play{{}, Room::Playroom2PC};
    quieten(play);
    // The walk starts from the point of the inner rectangle nearest to the coin: {0, 0} is
    // approached from {100, 100}, and {1725, 659} from {1600, 659}. One Play serves all six, which
    // works because fetch compares the count with its own earlier reading.
    for (const Vec place : {Vec{0, 0}, {853, 0}, {0, 680}, {1725, 27}, {1725, 290}, {1725, 659}})
        fetch(play, Rect{100, 100, 1600, 700}.nearest_to(place), place);
}

TEST(Arenas, ADropInTheMiddleOfAPitCostsLittleHealthButStayingThereKills) {
    for (const Room room : {Room::Playroom2PC, Room::PacifistPC}) {
        SCOPED_TRACE(room);
        Play play{{}, room};
        const Vec pit = quieten(play).the(Kind::killthemzombs).position;
        const Vec start = pit + Vec{0, 150};
        fetch(play, start, pit);
        push_toward(play, start);
        // The loss covers the walk in to the pit's centre and the first five frames of the way
        // out.
        EXPECT_GT(play.run(5).state().health, 85);

        // The stick still points at `start` from the walk out, so it has to be let go, or the
        // player would leave the pit again.
        play.push(Stick::left, {}).the(Kind::objplay_weapon).position = pit;
        // Below -20 and not merely below 0, since the death screen opens only past -20.
        EXPECT_LT(play.run(60).state().health, -20);
    }
}

TEST(Arenas, APitSwallowsAZombieThatIsLuredAcrossIt) {
    for (const auto& [room, zombie] : {std::pair{Room::Playroom2PC, Kind::zombiewalker2},
                                       {Room::Playroom2PC, Kind::zombiewalker_big},
                                       {Room::PacifistPC, Kind::zombiepacifist}}) {
        Play play{{}, room};
        const Vec pit = quieten(play).the(Kind::killthemzombs).position;
        // Player and zombie stand on opposite sides of the pit at the same height, so the straight
        // way between them crosses its centre.
        play.the(Kind::objplay_weapon).position = pit + Vec{150, 0};
        play.spawn(zombie, pit - Vec{200, 0});
        EXPECT_FALSE(play.run(300).exists(zombie)) << zombie;
        // Full health shows that the zombie never got to the player, and that 150 from the centre
        // is out of the pit's reach.
        EXPECT_EQ(play.state().health, 100);
    }
}

TEST(Arenas, ZombiesComeInThroughTheGate) {
    for (const auto& [mode, zombie] : {std::pair{Mode::no_escape, Kind::zombiewalker},
                                       {Mode::cornered, Kind::zombiewalker2},
                                       {Mode::pacifism, Kind::zombiepacifist}}) {
        Play play{{}, play_room(mode, Device::android), {.device = Device::android}};
        int seen_crossing = 0;
        for (int frame = 0; frame < 260; ++frame)
            play.run().world().each(zombie, [&](const Instance& walker) {
                // Only walkers within 40 below the top edge are judged, and those must have x from
                // 623 to 1083. A walker counts once for each frame it spends there, so the sum is
                // not a number of zombies.
                if (walker.position.y < 0 || walker.position.y > 40) return;
                ++seen_crossing;
                EXPECT_NEAR(walker.position.x, 853, 230) << zombie;
            });
        // Without this the test would pass if no zombie ever came.
        EXPECT_GT(seen_crossing, 0) << zombie;
    }
}

TEST(Arenas, ACanThatAppearsInAWallIsPushedIntoTheYard) {
    Play play{{}, Room::PlayroomPC};
    std::vector<Vec> places;
    // Steps from 0 to 670 along the top and the left wall, 68 on each, which makes 136 places with
    // the corner in twice.
    for (double along_wall = 0; along_wall < 680; along_wall += 10)
        places.insert(places.end(), {{along_wall, 0}, {0, along_wall}});
    for (const Vec place : places) {
        // Entering the room anew clears away the can of the place before, so that `the` finds this
        // one.
        quieten(play.enter(Room::PlayroomPC)).spawn(Kind::obj_cancan, place);
        const Instance& can = play.run(30).the(Kind::obj_cancan);
        EXPECT_TRUE(can.bounds().overlaps(on_screen)) << place << " to " << can.position;
        EXPECT_FALSE(can.overlaps(Kind::object18) || can.overlaps(Kind::wall_topbottom)) << place;
    }
}

TEST(Arenas, WallsStopBulletsButNotFlames) {
    constexpr std::pair<Kind, bool> cases[]{{Kind::obj_bullet_pistol, true},
                                            {Kind::obj_bullet_assult, true},
                                            {Kind::obj_bullet_shot, true},
                                            {Kind::obj_bullet_ray, true},
                                            {Kind::flameobj, false}};
    expect_a_case_for_every_gun(cases, by_its_shot(&std::pair<Kind, bool>::first));
    for (const auto& [projectile, is_stopped] : cases)
        for (const Vec in_wall : {Vec{10, 600}, Vec{853, 10}}) {
            Play play{{}, Room::PlayroomPC};
            // With no speed the shot stays in the wall, and the single frame that follows shows
            // what the wall does to it.
            play.spawn(projectile, in_wall).speed = 0;
            EXPECT_EQ(play.run().exists(projectile), !is_stopped) << projectile << " at " << in_wall;
        }
}

TEST(Arenas, MiceTrickleInThroughTheLeftDoorway) {
    Play play{{}, Room::Playroom2PC};
    play.state().roids = true;
    play.run_until([&] { return play.exists(Kind::zombiemouse2); });
    const Instance& mouse = play.the(Kind::zombiemouse2);
    // `mouse` refers to the live instance, so the condition sees it move. Its place is compared
    // only once it is past the left edge.
    play.run_until([&] { return mouse.position.x > 0; });
    EXPECT_THAT(mouse.position, is_near({20, 371}, 40));
}

TEST(Arenas, TheShootingRangeCanBeQuitWithAGamepadAlone) {
    Play play{{}, Room::tutPC};
    // First answers no, which must close the panel and take the menu cursor away within 35 frames.
    // Only then is the panel opened again and answered with yes.
    play.plug_pad().tap(PadButton::start).pad_click(Kind::exitgame_no).run(35);
    EXPECT_FALSE(play.exists(Kind::crosshair_menu));
    play.tap(PadButton::start).pad_click(Kind::exitgame_yes);
    EXPECT_TRUE(play.world().has_ended());
}

} // namespace
} // namespace murk
