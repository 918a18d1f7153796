/*
 * Checks that the tutorial's pickups lie untouched without vanishing, and that walking into one
 * pays its amount and counts it as taken.
 */
#include "support/field.hpp"

namespace murk {
namespace {

TEST(TutorialPickups, WaitForEverAndPayTheirOwnAmounts) {
    struct Case {
        Kind pickup;
        // A plain function pointer, which a lambda without captures turns into, so that the table
        // can be constexpr.
        int (*paid)(const State&);
        int amount;
    };
    constexpr Case cases[]{
        {Kind::aka_tutorial, [](const State& state) { return state.ak47ammo; }, 144},
        {Kind::flame_tuttorial, [](const State& state) { return state.flameammo; }, 200},
        {Kind::shot_tutorial, [](const State& state) { return state.shotammo; }, 21},
        {Kind::space_tutorial, [](const State& state) { return state.spaceammo; }, 30},
        {Kind::speed_tutorial, [](const State& state) { return int{state.superspeed}; }, 1},
        {Kind::roids_tutorial, [](const State& state) { return int{state.roids}; }, 1},
    };
    // Fails when a gun with a drop has no case here. The comparison reads row.drop, so has_a_drop
    // has to keep out the guns without one.
    expect_a_case_for_every_gun(
        cases, [](const Case& each, const GunRow& row) { return each.pickup == row.drop->lesson; },
        has_a_drop);
    for (const auto [pickup, paid, amount] : cases) {
        SCOPED_TRACE(testing::Message{} << pickup);
        Field field{{.room = Room::tutPC}};
        field.spawn(pickup, Field::centre + Vec{300, 0});
        ASSERT_TRUE(field.run(1000).exists(pickup));
        // The pickup lies 300 pixels to the right, so holding this key walks the player into it.
        field.hold(Key::d);
        field.frames_until_gone(pickup);

        EXPECT_EQ(paid(field.state()), amount);
        EXPECT_EQ(field.saved("deaditem"), 1);
    }
}

} // namespace
} // namespace murk
