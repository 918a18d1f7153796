#include "harness/boss_fight.hpp"
#include "support/test.hpp"

namespace murk {
namespace {

TEST(BossEscort, OpensByLevelAndRefillsByTheBossesHealth) {
    struct Case {
        Mode mode;
        int level;
        int opening;
        double health;
        int refill;
    };
    constexpr Case cases[]{
        {Mode::no_escape, 6, 5, 90, 1},   {Mode::no_escape, 6, 5, 80.5, 3}, {Mode::no_escape, 11, 10, 50, 3},
        {Mode::no_escape, 26, 15, 10, 4}, {Mode::no_escape, 16, 15, 1, 0},  {Mode::no_escape, 31, 15, 50, 0},
        {Mode::cornered, 6, 5, 70, 2},    {Mode::cornered, 16, 15, 10, 5},  {Mode::cornered, 21, 0, 20.5, 9},
        {Mode::cornered, 26, 0, 50, 0},
    };
    for (const Case& escort : cases) {
        SCOPED_TRACE(testing::Message{} << "level " << escort.level << ", health " << escort.health);
        const Kind walker = escort.mode == Mode::no_escape ? Kind::zombiewalker : Kind::zombiewalker2;
        BossFight fight{escort.mode, escort.level};
        EXPECT_EQ(fight.count(walker), escort.opening);

        fight.endure(10).destroy_all(walker);
        fight.state().boss1health = fight.state().boss2health = escort.health;
        EXPECT_EQ(fight.endure(20).count(walker), escort.refill);
    }
}

TEST(BossEscort, StopsRefillingOnceItIsUpToStrength) {
    BossFight fight{Mode::no_escape};
    EXPECT_EQ(fight.endure(60).count(Kind::zombiewalker), 5);
    fight.the(Kind::zombiewalker).destroy();
    EXPECT_EQ(fight.endure(200).count(Kind::zombiewalker), 9);
}

} // namespace
} // namespace murk
