/*
 * Walks the player through the real rooms with everything removed but the walls, the player and
 * the controls, and checks where the walls let it go. Most checks run on both devices, in each
 * kind of room, at plain and at highest speed. They set the player's place directly, choose a
 * heading and then run frames.
 */
#include "support/field.hpp"

namespace murk {
namespace {

// Holds the player's whole box, not just its position, while it is inside the walls.
constexpr Rect field{27.9, 27.9, 1678.1, 812.1};
/// The doorways, and the way out of sight behind them.
constexpr Rect passage{-200, 299.9, 1906, 442.1};

// Two opposite corners are enough, as both boxes lie along the axes.
bool is_within(const Rect& inner, const Rect& outer) {
    return outer.contains({inner.left, inner.top}) && outer.contains({inner.right, inner.bottom});
}

/// A real room, with only its walls, the player and its controls left in it.
class Walk : public Play {
public:
    Walk(Room room, Device device, double statspeed)
        : Play{{.statspeed = statspeed}, room, {.device = device}} {
        constexpr Kind needed[]{Kind::objplay_weapon, Kind::obj_play_walk, Kind::object18,
                                Kind::wall_topbottom, Kind::analogcontrol, Kind::analogcontrol2};
        // Goes through each kind the world knows and clears those not listed. It happens once, so
        // what a test spawns later stays.
        for (std::size_t index = 0; index < world().kinds().size(); ++index)
            if (const auto kind = static_cast<Kind>(index); std::ranges::count(needed, kind) == 0)
                destroy_all(kind);
    }

    /// On Windows by the keys and the stick together, which is the fastest there is.
    void head(double heading) {
        const Vec way = along(heading);
        if (host.device != Device::windows) {
            hold_at(Field::walk_stick + way * 60);
            return;
        }
        plug_pad().push(Stick::left, way);
        // A key goes down where its share of the heading is over 0.4: at 15 degrees that is d
        // alone, at 30 degrees d and w. The others are sent as up, so that no key lingers from the
        // heading before.
        for (const auto& [key, share] :
             {std::pair{Key::d, way.x}, {Key::a, -way.x}, {Key::s, way.y}, {Key::w, -way.y}})
            send(KeyEvent{key, share > 0.4});
    }

    // Bound before the constructor's body clears the room, and still good after it because this
    // kind is among those kept.
    Instance& player = the(Kind::objplay_weapon);
};

// Gives the check a fresh walk for each of 16 cases: two devices, four rooms and two speeds.
template <class Check>
void in_every_arena(Check check) {
    for (const Device device : {Device::windows, Device::android})
        for (const Room room : {play_room(Mode::no_escape, device), play_room(Mode::cornered, device),
                                play_room(Mode::pacifism, device), tutorial_room(device)})
            for (const bool is_fastest : {false, true}) {
                SCOPED_TRACE(testing::Message{} << room << (is_fastest ? ", fastest" : ""));
                Walk walk{room, device, is_fastest ? 2.0 : 1.0};
                walk.state().superspeed = is_fastest;
                check(walk);
            }
}

TEST(Walls, NoHeadingLeadsOutButThroughADoorway) {
    in_every_arena([](Walk& walk) {
        // From the middle, and from out of sight on either side.
        for (const Vec start : {Vec{853, 480}, Vec{-120, 371}, Vec{1826, 371}})
            for (int heading = 0; heading < 360; heading += 15) {
                walk.player.position = start;
                walk.head(heading);
                for (int frame = 0; frame < 200; ++frame) {
                    // Checked after every frame, so that a short slip through a wall is caught
                    // too. The box must fit wholly into one of the two areas.
                    const Rect box = walk.run().the(Kind::objplay_weapon).bounds();
                    if (!is_within(box, field) && !is_within(box, passage))
                        FAIL() << "at " << box.centre() << " from " << start << " heading " << heading;
                }
            }
    });
}

TEST(Walls, ThePlayerSlidesOverEverySeamIntoTheCorners) {
    in_every_arena([](Walk& walk) {
        // The order matters, as each leg starts in the corner where the last one ended: bottom
        // right, bottom left, top left, top right. Heading 100 leans slightly left, to keep the
        // player pressed to the side wall on its way up.
        const std::pair<double, Vec> corners[]{
            {315, {1648, 782}}, {225, {58, 782}}, {100, {58, 58}}, {45, {1648, 58}}};
        for (const auto& [heading, corner] : corners) {
            // Past the doorway, into which it would slide.
            if (heading == 100) walk.player.position.y = 280;
            walk.head(heading);
            EXPECT_THAT(walk.run(400).the(Kind::objplay_weapon).position, is_near(corner));
        }
    });
}

TEST(Walls, ADoorwayLeadsInThroughTheOppositeOne) {
    in_every_arena([](Walk& walk) {
        for (const double heading : {Heading::left, Heading::right}) {
            const Vec middle{853, 371};
            // Heading right, it starts at x 1653 and walks away from its goal at x 53, so only the
            // passage round the back can bring it there in time.
            walk.player.position = middle + along(heading, 800);
            walk.head(heading);
            const Vec opposite = middle - along(heading, 800);
            EXPECT_LT(walk.run_until([&] { return length(walk.player.position - opposite) < 40; }), 70);
        }
    });
}

TEST(Walls, WhatFallsBeyondThemIsStillWithinReach) {
    // Above the gate, where the horde gathers, behind a side wall, and out of sight below.
    for (const Vec beyond : {Vec{853, -300}, Vec{-300, 620}, Vec{2000, 120}, Vec{1500, 1100}})
        for (const Kind drop : {Kind::objbonedrop, Kind::objammodrop}) {
            // A new walk for each drop, since the count of powerups would otherwise already stand
            // at 1.
            Walk walk{Room::PlayroomPC, Device::windows, 1};
            const Vec lies = walk.spawn(drop, beyond).position;
            // Steers as well as checks: the heading is set anew towards the drop each time the
            // condition is asked, so that sliding along a wall does not lead the player astray.
            const auto taken = [&] {
                walk.head(direction_of(lies - walk.player.position));
                return walk.state().powerups == 1;
            };
            EXPECT_NO_THROW(walk.run_until(taken, 300)) << drop << " at " << beyond;
        }
}

TEST(Walls, AShotAlongAWallFliesOn) {
    Walk walk{Room::PlayroomPC, Device::windows, 1};
    // The first 100 frames press the player against the upper wall. The aim is taken from the
    // position after them, because the calls before hold_at are done before its argument is worked
    // out.
    walk.hold(Key::w).run(100).hold_at(walk.player.position + Vec{500, 0}).run(5);
    EXPECT_TRUE(walk.exists(Kind::obj_bullet_pistol));
}

} // namespace
} // namespace murk
