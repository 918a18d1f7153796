/*
 * Runs rooms that hold one or two shakers and reads the view's top left corner after a frame, to
 * see what the shaker, the shake code and the health make of it. A table gives the furthest the
 * corner may stray in each case. The other two tests check that a timed shake ends exactly at rest
 * and that entering a room clears the code.
 */
#include "player/arena/shake.hpp"
#include "support/test.hpp"

namespace murk {
namespace {

Play room_with(const std::vector<Placement>& placements) {
    return {{}, Room::PlayroomPC, {.layout = RoomLayout{arena_size}.add(placements)}};
}

Vec view_corner(Play& play) {
    return {play.world().view().left, play.world().view().top};
}

TEST(Shake, TheCodeAndTheHealthDecideHowFarTheViewStrays) {
    // A view that nothing moves stays at this offset.
    constexpr double unmoved = 50;
    constexpr struct {
        Kind shaker;
        Shake code;
        double health;
        // The largest distance from 0 on either axis, so 0 means a view that is put back to rest,
        // unlike one left alone.
        double reach;
    } cases[]{
        {Kind::shakemeup, Shake::none, 10, 0},        {Kind::shakemeup, Shake::hurt, 76, unmoved},
        {Kind::shakemeup, Shake::hurt, 51, 3},        {Kind::shakemeup, Shake::hurt, 26, 5},
        {Kind::shakemeup, Shake::hurt, -19, 6},       {Kind::shakemeup, Shake::hurt, -19.5, 0},
        {Kind::shakemeup, Shake::heavy, 100, 6},      {Kind::shakemeup, Shake::tremor, 10, unmoved},
        {Kind::shakemace, Shake::none, 100, unmoved}, {Kind::shakemace, Shake::hurt, 10, unmoved},
        {Kind::shakemace, Shake::heavy, 100, 8},      {Kind::shakemace, Shake::tremor, 100, 3},
    };
    for (const auto& [shaker, code, health, reach] : cases) {
        SCOPED_TRACE(testing::Message{} << shaker << ", code " << index_of(code) << ", health " << health);
        Play play = room_with({{shaker}});
        // Starting away from rest tells a shaker that does nothing from one that holds the view at
        // zero.
        play.world().move_view({unmoved, unmoved});
        play.state().shakenow = code;
        play.state().health = health;

        Vec furthest;
        for (int frame = 0; frame < 200; ++frame) {
            const Vec corner = view_corner(play.run());
            // Each axis keeps its own maximum, as the two need not peak in the same frame.
            furthest = {std::max(furthest.x, std::abs(corner.x)), std::max(furthest.y, std::abs(corner.y))};
        }
        EXPECT_THAT(furthest, is_near({reach, reach}, 0.4));
    }
}

TEST(Shake, ATimedShakeEndsWithTheViewAtRest) {
    Play play = room_with({{Kind::shakemeup}, {Kind::shakemace}});
    // The count is exact: after 14 frames the view is still off, and the 15th brings it to zero.
    shake_for(play.the<Object>(Kind::shakemeup), Shake::heavy, 15);
    EXPECT_NE(view_corner(play.run(14)), Vec{});
    EXPECT_EQ(view_corner(play.run()), Vec{});
}

TEST(Shake, NoRunStartsShaking) {
    Play play{{}, Room::PlayroomPC};
    for (const Room room : {Room::PlayroomPC, Room::Playroom2PC, Room::PacifistPC, Room::tutPC}) {
        // Set anew for each room, since the room entered before has cleared it.
        play.state().shakenow = Shake::tremor;
        EXPECT_EQ(play.enter(room).state().shakenow, Shake::none) << room;
    }
}

} // namespace
} // namespace murk
