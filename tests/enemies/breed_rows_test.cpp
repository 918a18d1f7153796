// Every zombie goes through what its breed's row says, so that one that a place of its family does not
// reach fails by name.

#include "player/guns/arsenal.hpp"
#include "player/kind_table.hpp"
#include "support/zombies.hpp"

namespace murk {
namespace {

using testing::Message;

const Breed& breed_of(Field& field, Kind zombie) {
    return World::as<Zombie>(field.add(zombie)).breed();
}

/// With that gap between the boxes: how much health the player loses, and how it is left shaken.
std::pair<double, Shake> hurt_at(Kind zombie, double gap) {
    Field field{{.save = {.stathealth = 0.76}}};
    Instance& near = field.spawn(zombie);
    const Rect player = field.player().bounds();
    near.position +=
        Vec{player.right + gap - near.bounds().left, player.centre().y - near.bounds().centre().y};
    field.run();
    return {100 - field.state().health, field.state().shakenow};
}

TEST(Breeds, EachHurtsThePlayerWithinItsReachAndShakesItIfItsRowSays) {
    ASSERT_FALSE(every_zombie().empty());
    for (const Kind zombie : every_zombie()) {
        SCOPED_TRACE(Message{} << zombie);
        Field field;
        const Harm harm = breed_of(field, zombie).harm;
        // Where the shake is held, within 50 pixels, if the reach is as long.
        const auto [damage, shake] = hurt_at(zombie, std::min(harm.reach, 50.0) - 1);
        EXPECT_NEAR(damage, harm.damage * 0.76, 1e-9);
        EXPECT_EQ(shake, harm.shakes ? Shake::hurt : Shake::none);
        EXPECT_EQ(hurt_at(zombie, harm.reach + 1).first, 0);
    }
}

TEST(Breeds, EachFallsToTheNukeAndToTheKillZonesAsItsRowSays) {
    for (const Kind zombie : every_zombie()) {
        SCOPED_TRACE(Message{} << zombie);
        Field nuked;
        const bool falls_to_nuke = breed_of(nuked, zombie).falls_to_nuke;
        nuked.take(Kind::objnukedrop).run();
        EXPECT_EQ(nuked.exists(zombie), !falls_to_nuke);

        for (const Kind zone : {Kind::killthemzombs, Kind::obj_killzombie}) {
            Field field;
            const bool falls_in = zone == Kind::killthemzombs || breed_of(field, zombie).falls_in_pits;
            field.destroy_all(zombie);
            field.add(zombie);
            field.spawn(zone, Field::afar);
            EXPECT_EQ(field.run().exists(zombie), !falls_in) << zone;
        }
    }
}

TEST(Breeds, EachHoldsUpTheNextWaveAsItsRowSays) {
    constexpr Vec muster{703, -420};
    for (const Kind zombie : every_zombie())
        for (const auto& [generator, held_by] : {std::pair{Kind::levelgenerator1, Holds::every_wave},
                                                 std::pair{Kind::levelgenerator3, Holds::cornered_waves}}) {
            SCOPED_TRACE(Message{} << zombie << " before " << generator);
            Field field{{.more = {{generator, muster}, {zombie, Field::afar}}}};
            const Holds holds = World::as<Zombie>(field.the(zombie)).breed().holds_up;
            const bool is_held = holds == Holds::every_wave || (holds == held_by && holds != Holds::no_wave);
            field.run(100);
            EXPECT_EQ(field.exists(Kind::showlevelwave) || field.state().level > 1, !is_held);
        }
}

/// Whether walking boss 1, and the zombie, move off when the zombie stands on it.
std::pair<bool, bool> parting_from_boss1(Kind zombie) {
    const Vec at{600, 600};
    Field field;
    Body& boss = field.add(Kind::obj_Boss, at);
    Body& walker = field.add(zombie, at + Vec{5, 0});
    field.run();
    return {boss.position != at, walker.position != at + Vec{5, 0}};
}

/// Whether it stands elsewhere after a frame in boss 2's spin, if it is still there at all.
std::optional<bool> moves_in_spin(Kind zombie) {
    const Vec at{600, 600};
    Field field;
    field.spawn(Kind::obj_bossspinning_hit, at);
    const Handle<> spun{field.add(zombie, at + Vec{5, 0})};
    field.run();
    if (const Instance* left = spun.get()) return left->position != at + Vec{5, 0};
    return std::nullopt;
}

// What a player knows of some of them, so that a row that changes it fails here and not only in play.
TEST(Breeds, TheDartingMouseShakesNothingAndTheBrutePushesBoss1AsItGivesWayAndBothDriftFromTheSpin) {
    EXPECT_EQ(hurt_at(Kind::zombiemouse2, 40).second, Shake::none);
    EXPECT_EQ(hurt_at(Kind::zombiemouse, 40).second, Shake::hurt);
    EXPECT_EQ(parting_from_boss1(Kind::zombiewalker_big), std::pair(true, true));
    EXPECT_EQ(parting_from_boss1(Kind::zombiewalker), std::pair(false, true));
    EXPECT_EQ(parting_from_boss1(Kind::zombiepacifist), std::pair(false, false));
    EXPECT_EQ(moves_in_spin(Kind::zombiemouse2), true);
    EXPECT_EQ(moves_in_spin(Kind::zombiewalker_big), true);
    EXPECT_EQ(moves_in_spin(Kind::zombiemouse), false);
    EXPECT_EQ(moves_in_spin(Kind::zombiewalker), std::nullopt);
}

TEST(Breeds, EachPartsFromTheBossesAsItsRowSays) {
    for (const Kind zombie : every_zombie()) {
        SCOPED_TRACE(Message{} << zombie);
        Field field;
        const UnderBosses under = breed_of(field, zombie).under_bosses;
        const Vec at{600, 600};
        const auto [boss_moves, zombie_moves] = parting_from_boss1(zombie);
        EXPECT_EQ(boss_moves, under.walk == Body::Yield::both);
        EXPECT_EQ(zombie_moves, under.walk.has_value());

        // A zombie may give way to the spin of its own accord, but only the spin tears one apart.
        const auto spun = moves_in_spin(zombie);
        EXPECT_EQ(spun.has_value(), under.spin != Spun::torn);
        EXPECT_EQ(spun.value_or(false), under.drifts_from_spin());

        // Boss 2's body shoves aside only those whose row says so: beside it, they stand elsewhere.
        const auto place_after_a_frame = [&](bool beside_body) {
            Field arena;
            if (beside_body) arena.spawn(Kind::obj_bosssolid_hbox, at);
            const Body& body = arena.add(zombie, at + Vec{5, 0});
            arena.run();
            return body.position;
        };
        EXPECT_EQ(place_after_a_frame(true) != place_after_a_frame(false), under.shoved_by_body);
    }
}

/// Whether the first and the second move, by what the shoves of the first say of the second; nothing if
/// they do not name it.
std::optional<std::pair<bool, bool>> parting_by_row(const Breed& breed, Kind second) {
    const Shove* shove = row_for(second, breed.shoves, &Shove::body);
    if (shove == nullptr) return std::nullopt;
    if (!shove->who) return std::pair{false, false};
    return std::pair{*shove->who != Body::Yield::other, *shove->who != Body::Yield::self};
}

// How two zombies part is one thing, said by either's row: a zombie that leaves out another fails here by
// name until one of the two says it, and two that say it otherwise fail whichever of them acts first.
TEST(Breeds, EveryTwoPartAsTheShovesOfEitherSayWhicheverActsFirst) {
    const std::vector<Kind> all = every_zombie();
    for (auto first = all.begin(); first != all.end(); ++first)
        for (auto second = first; second != all.end(); ++second) {
            SCOPED_TRACE(Message{} << *first << " and " << *second);
            const auto by_first = parting_by_row(breed_of(*first), *second);
            auto by_second = parting_by_row(breed_of(*second), *first);
            if (by_second) by_second = std::pair{by_second->second, by_second->first};
            if (!by_first && !by_second) {
                ADD_FAILURE() << "the shoves of neither say whether they part";
                continue;
            }
            if (by_first && by_second) {
                EXPECT_EQ(*by_first, *by_second) << "their shoves say otherwise of each other";
            }
            const auto [first_moves, second_moves] =
                by_first.value_or(by_second.value_or(std::pair{false, false}));

            for (const bool first_is_older : {true, false}) {
                SCOPED_TRACE(first_is_older ? "the first made first" : "the second made first");
                Field crowd;
                const Body& older = crowd.add(first_is_older ? *first : *second);
                const Body& younger = crowd.add(first_is_older ? *second : *first);
                const Body& a = first_is_older ? older : younger;
                const Body& b = first_is_older ? younger : older;
                crowd.run();
                EXPECT_EQ(a.position != Field::afar, first_moves);
                EXPECT_EQ(b.position != Field::afar, second_moves);
                EXPECT_EQ(a.overlaps(b), !first_moves && !second_moves);
            }
        }
}

TEST(Breeds, EachFeelsTheShotsOfEveryGun) {
    for (const Kind zombie : every_zombie()) {
        Field field;
        const Body& victim = field.add(zombie);
        for (const GunRow& gun : every_gun()) {
            const Instance& shot = field.spawn(gun.rules.projectile, {100, 900});
            const Hurt* hurt = hurt_of(shot, victim, field.state().level);
            EXPECT_TRUE(hurt && hurt->is_felt()) << zombie << " by " << shot.kind();
        }
    }
}

} // namespace
} // namespace murk
