// Every shot against every victim, by the one table of who hurts whom.

#include "player/guns/hurt.hpp"
#include "support/field.hpp"

#include <set>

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
    std::vector<int> thrown{}; ///< Of each kind that an impact makes.
    bool clangs = false;
    /// Of what walks: whether the hit holds it still for a step that a free victim would take, and for
    /// one that a stunned victim would have missed anyway.
    std::optional<std::pair<bool, bool>> holds{};

    friend bool operator==(const Outcome&, const Outcome&) = default;
};

constexpr double damage_stat = 2;

/// What the frames of a hit hold up: a boss's walk, and every zombie.
bool walks(const Kinds& kinds, Kind victim) {
    return victim == Kind::obj_Boss || kinds.is_in(victim, Kind::zombies);
}

/// The boss walks in toward this.
const std::vector<Placement> boss_entrance{{Kind::obj_gohamham, {854, 260}}};

/// Whether a hit in the frame before the victim's first step keeps it where it stands, on a victim that
/// is free and on one that has just been stunned by the muzzle flash.
bool holds_up(Kind shot, Kind victim, int level, bool stunned_first) {
    constexpr int frames_to_first_step = 12;
    Field field{{.save = {.statdamage = damage_stat}, .more = boss_entrance}};
    field.state().level = level;
    field.state().boss1health = 100;
    Body& body = field.add(victim);
    body.healthzom = 1000;
    field.run(frames_to_first_step - 3);
    if (stunned_first)
        field.hit(body, Kind::pist_flare);
    else
        field.run();
    field.hit(body, shot);
    field.run();
    return body.position == Field::afar;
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
    for (const Spray& spray : every_spray())
        outcome.thrown.push_back(field.count(spray.kind));
    outcome.clangs = field.times_played(Sound::snd_targ1) + field.times_played(Sound::snd_targ2) +
                         field.times_played(Sound::snd_targ3) >
                     0;
    if (walks(field.world().kinds(), victim) && !outcome.is_killed)
        outcome.holds = {holds_up(shot, victim, level, false), holds_up(shot, victim, level, true)};
    return outcome;
}

/// A stun holds it still, and a running one goes on unless the hit frees it.
std::pair<bool, bool> holds_of(Flinch flinch) {
    switch (flinch) {
    case Flinch::stunned:
    case Flinch::jolted: return {true, true};
    case Flinch::freed: return {false, false};
    case Flinch::none:
    case Flinch::kept_stunned: break;
    }
    return {false, true};
}

Outcome as_the_row_says(const Kinds& kinds, Kind victim, const Hurt* hurt) {
    Outcome outcome;
    if (walks(kinds, victim) && !(hurt && hurt->kills))
        outcome.holds = holds_of(hurt ? hurt->flinch : Flinch::none);
    const int throws = hurt ? hurt->throws : 0;
    for (const Spray& spray : every_spray())
        outcome.thrown.push_back((throws & spray.impact) != 0 ? spray.count : 0);
    if (hurt == nullptr) return outcome;
    outcome.damage = hurt->damage.times(damage_stat);
    outcome.score = hurt->score;
    outcome.stains = hurt->stains;
    outcome.is_stopped = hurt->stops;
    outcome.is_killed = hurt->kills;
    outcome.clangs = hurt->clangs;
    return outcome;
}

/// Every level at which a fight may change what a row does.
constexpr int levels[]{1, 2, 6, 7, 10, 11, 13, 15, 16, 19, 20, 21, 26};

/// The kind, or every member of the family.
std::vector<Kind> victims_named(const Kinds& kinds, Kind victim) {
    const auto members = kinds.members(victim);
    return members.empty() ? std::vector{victim} : std::vector(members.begin(), members.end());
}

/// Some level at which that row is the one that answers for that victim.
std::optional<int> level_answered(const Kinds& kinds, const Hurt& hurt, Kind victim) {
    for (const int level : levels)
        if (hurt_of(kinds, hurt.shot, victim, level) == &hurt) return level;
    return std::nullopt;
}

// The table's meaning does not hang on the order of its rows: every case has one answer at most, and a
// row that a better one always beats is a row that nobody can see.
TEST(Hurts, EveryCaseHasOneAnswerAndEveryRowIsTheAnswerToSome) {
    Field field;
    const Kinds& kinds = field.world().kinds();
    std::vector<Kind> victims{kinds.members(Kind::victims).begin(), kinds.members(Kind::victims).end()};
    victims.push_back(Kind::objplay_weapon);
    std::set<const Hurt*> answers;
    for (const Kind shot : kinds.members(Kind::shots))
        for (const Kind victim : victims)
            for (const int level : levels)
                try {
                    answers.insert(hurt_of(kinds, shot, victim, level));
                } catch (const std::logic_error& clash) {
                    ADD_FAILURE() << clash.what();
                }
    for (const Hurt& hurt : every_hurt())
        EXPECT_TRUE(answers.contains(&hurt)) << "the row for " << hurt.shot << " on " << hurt.victim
                                             << " answers no case: another row always beats it";
}

TEST(Hurts, EveryRowDoesToItsVictimsWhatItSays) {
    Field field;
    const Kinds& kinds = field.world().kinds();
    for (const Hurt& hurt : every_hurt())
        for (const Kind victim : victims_named(kinds, hurt.victim)) {
            const auto level = level_answered(kinds, hurt, victim);
            if (!level) continue; // Its own row, or its fight's, speaks for it.
            SCOPED_TRACE(Message{} << hurt.shot << " on " << victim << " at level " << *level);
            const Outcome outcome = strike(hurt.shot, victim, *level);
            const Outcome expected = as_the_row_says(kinds, victim, &hurt);
            EXPECT_NEAR(outcome.damage, expected.damage, 1e-9);
            EXPECT_EQ(outcome.score, expected.score);
            EXPECT_EQ(outcome.stains, expected.stains);
            EXPECT_EQ(outcome.is_stopped, expected.is_stopped);
            EXPECT_EQ(outcome.is_killed, expected.is_killed);
            EXPECT_EQ(outcome.thrown, expected.thrown);
            EXPECT_EQ(outcome.clangs, expected.clangs);
            EXPECT_EQ(outcome.holds, expected.holds);
        }
}

TEST(Hurts, EveryShotPassesAVictimWithoutARowUnharmedAndUnharming) {
    Field field;
    const Kinds& kinds = field.world().kinds();
    ASSERT_FALSE(kinds.members(Kind::shots).empty());
    for (const Kind shot : kinds.members(Kind::shots))
        for (const Kind victim : kinds.members(Kind::victims)) {
            const auto& own_rules = kinds.traits(victim).touches;
            if (hurt_of(kinds, shot, victim, 2) != nullptr || std::ranges::count(own_rules, shot) > 0)
                continue;
            SCOPED_TRACE(Message{} << shot << " on " << victim);
            EXPECT_EQ(strike(shot, victim, 2), as_the_row_says(kinds, victim, nullptr));
        }
}

// A gun's shot that has rows for some victims only would pass the rest by unseen: each says what it
// does to every victim, if only that it is meant to pass it by.
TEST(Hurts, EveryGunsShotHasARowForEveryVictim) {
    Field field;
    const Kinds& kinds = field.world().kinds();
    for (const GunRow& row : every_gun())
        for (const Kind victim : kinds.members(Kind::victims)) {
            const auto unanswered = std::ranges::find_if(levels, [&](int level) {
                return hurt_of(kinds, row.rules.projectile, victim, level) == nullptr;
            });
            EXPECT_EQ(unanswered, std::end(levels))
                << "the gun that fires " << row.rules.projectile << " has no row for " << victim
                << " at level " << *unanswered
                << ": give it one, or say by `passes` that it is meant to pass it by";
        }
}

// A row of the player's own for the player would hurt whoever fires it, and show only now and then.
TEST(Hurts, NoneOfThePlayersShotsHasARowForThePlayer) {
    constexpr Kind from_elsewhere[]{Kind::obj_bullet_boss2, Kind::canhitbox};
    Field field;
    const Kinds& kinds = field.world().kinds();
    for (const Kind shot : kinds.members(Kind::shots)) {
        if (std::ranges::find(from_elsewhere, shot) != std::end(from_elsewhere)) continue;
        for (const int level : levels)
            EXPECT_EQ(hurt_of(kinds, shot, Kind::objplay_weapon, level), nullptr)
                << shot << ", which the player fires, has a row for the player at level " << level
                << " (or is it fired from elsewhere? then say so above)";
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
