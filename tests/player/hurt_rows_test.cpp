// Every shot against every victim, by the one table of who hurts whom.

#include "player/guns/hurt.hpp"
#include "support/field.hpp"

namespace murk {
namespace {

using testing::Message;

/// What one frame of contact came to.
struct Outcome {
    double damage = 0;
    double score = 0;
    int stains = 0;
    bool is_stopped = false;
    bool is_killed = false;    ///< Gone at once.
    std::vector<int> thrown{}; ///< Of each kind in `sprays`.

    friend bool operator==(const Outcome&, const Outcome&) = default;
};

struct Spray {
    int impact;
    Kind kind;
    int count;
};

constexpr Spray sprays[]{
    {Impact::bleeds, Kind::blooddrip, 10},        {Impact::thuds, Kind::bullethit_sound, 1},
    {Impact::sparks, Kind::obj_spark, 1},         {Impact::rings, Kind::bulletglass_sound, 1},
    {Impact::kindles, Kind::firecreate_green, 1},
};

constexpr double damage_stat = 2;

/// A level at which the row holds, and at which boss 1's fights change nothing.
int level_in(const Range& levels) {
    return levels.lowest > 0 ? levels.lowest : std::min(levels.highest, 2);
}

double health_of(Field& field, const Instance& victim) {
    if (victim.is(Kind::boss1_forms) || victim.is(Kind::obj_Boss_run)) return field.state().boss1health;
    if (victim.is(Kind::boss2_objhitbox) || victim.is(Kind::boss2_shield)) return field.state().boss2health;
    return World::as<Body>(const_cast<Instance&>(victim)).healthzom;
}

Outcome strike(Kind shot, Kind victim, int level) {
    Field field{{.save = {.statdamage = damage_stat}}};
    field.state().level = level;
    field.state().boss1health = field.state().boss2health = 100;
    Instance& target = victim == Kind::objplay_weapon ? field.player() : field.spawn(victim, Field::afar);
    if (auto* body = dynamic_cast<Body*>(&target); body && !target.is(Kind::objplay_weapon))
        body->healthzom = 100;
    field.state().levelscore = 0;

    const double health = victim == Kind::objplay_weapon ? 0 : health_of(field, target);
    const int stains = field.count(Kind::object34);
    const Handle<> kept{target};
    Outcome outcome{.is_stopped = field.hit(target, shot), .is_killed = kept.get() == nullptr};
    outcome.damage =
        victim == Kind::objplay_weapon || outcome.is_killed ? 0 : health - health_of(field, target);
    outcome.score = field.state().levelscore;
    outcome.stains = field.count(Kind::object34) - stains;
    for (const Spray& spray : sprays)
        outcome.thrown.push_back(field.count(spray.kind));
    return outcome;
}

Outcome as_the_row_says(const Hurt* hurt) {
    Outcome outcome;
    const int throws = hurt ? hurt->throws : 0;
    for (const Spray& spray : sprays)
        outcome.thrown.push_back((throws & spray.impact) != 0 ? spray.count : 0);
    if (hurt == nullptr) return outcome;
    outcome.damage = hurt->damage.times(damage_stat);
    outcome.score = hurt->score;
    outcome.stains = hurt->stains;
    outcome.is_stopped = hurt->stops || (throws & Impact::ends) != 0;
    outcome.is_killed = hurt->kills;
    return outcome;
}

/// The first row for that pair, as the game finds it.
const Hurt* row_for_pair(const Kinds& kinds, Kind shot, Kind victim, int level) {
    for (const Hurt& hurt : every_hurt())
        if (hurt.shot == shot && (hurt.victim == victim || kinds.is_in(victim, hurt.victim)) &&
            hurt.levels.holds(level))
            return &hurt;
    return nullptr;
}

TEST(Hurts, EveryRowDoesToItsVictimsWhatItSays) {
    Field field;
    const Kinds& kinds = field.world().kinds();
    for (const Hurt& hurt : every_hurt()) {
        const auto members = kinds.members(hurt.victim);
        const std::vector<Kind> victims =
            members.empty() ? std::vector{hurt.victim} : std::vector(members.begin(), members.end());
        for (const Kind victim : victims) {
            const int level = level_in(hurt.levels);
            if (row_for_pair(kinds, hurt.shot, victim, level) != &hurt)
                continue; // Another row speaks for it.
            SCOPED_TRACE(Message{} << hurt.shot << " on " << victim << " at level " << level);
            const Outcome outcome = strike(hurt.shot, victim, level);
            const Outcome expected = as_the_row_says(&hurt);
            EXPECT_NEAR(outcome.damage, expected.damage, 1e-9);
            EXPECT_EQ(outcome.score, expected.score);
            EXPECT_EQ(outcome.stains, expected.stains);
            EXPECT_EQ(outcome.is_stopped, expected.is_stopped);
            EXPECT_EQ(outcome.is_killed, expected.is_killed);
            EXPECT_EQ(outcome.thrown, expected.thrown);
        }
    }
}

TEST(Hurts, EveryShotPassesAVictimWithoutARowUnharmedAndUnharming) {
    Field field;
    const Kinds& kinds = field.world().kinds();
    ASSERT_FALSE(kinds.members(Kind::shots).empty());
    for (const Kind shot : kinds.members(Kind::shots))
        for (const Kind victim : kinds.members(Kind::victims)) {
            const auto& own_rules = kinds.traits(victim).touches;
            if (row_for_pair(kinds, shot, victim, 2) != nullptr || std::ranges::count(own_rules, shot) > 0)
                continue;
            SCOPED_TRACE(Message{} << shot << " on " << victim);
            EXPECT_EQ(strike(shot, victim, 2), as_the_row_says(nullptr));
        }
}

TEST(Hurts, EveryRowNamesAShotAndAVictim) {
    Field field;
    const Kinds& kinds = field.world().kinds();
    for (const Hurt& hurt : every_hurt()) {
        EXPECT_TRUE(kinds.is_in(hurt.shot, Kind::shots)) << hurt.shot;
        const bool is_victim = hurt.victim == Kind::objplay_weapon ||
                               kinds.is_in(hurt.victim, Kind::victims) || !kinds.members(hurt.victim).empty();
        EXPECT_TRUE(is_victim) << hurt.victim;
    }
}

} // namespace
} // namespace murk
