#include "support/field.hpp"

namespace murk {
namespace {

using enum Kind;
using testing::Message;

constexpr Kind breeds[]{zombiewalker, zombiewalker2,    zombiemouse,
                        zombiemouse2, zombiewalker_big, zombiepacifist};

/// Whatever is in the family: a zombie that these tests leave out fails by name.
std::vector<Kind> every_zombie() {
    Field field;
    const auto members = field.world().kinds().members(zombies);
    return {members.begin(), members.end()};
}

TEST(Zombies, TheseTestsTakeEveryBreed) {
    for (const Kind zombie : every_zombie())
        EXPECT_NE(std::ranges::find(breeds, zombie), std::end(breeds)) << zombie << " is tested nowhere here";
}

TEST(Zombies, TakeSpeedAndHealthFromTheLevelOfTheirCreation) {
    constexpr struct {
        Kind kind;
        int level;
        double mean_step; ///< The table's speed, 1 for the spread, and the mean lunge.
        double health;
    } cases[]{
        {zombiewalker, 0, 8.5, 20},     {zombiewalker, 4, 8.5, 20},      {zombiewalker, 5, 10.5, 20},
        {zombiewalker, 10, 13.5, 25},   {zombiewalker, 26, 23.5, 40},    {zombiewalker2, 19, 26.5, 38},
        {zombiemouse, 15, 28.5, 16},    {zombiemouse2, 20, 38.5, 27},    {zombiewalker_big, 7, 9.5, 200},
        {zombiepacifist, 33, 19.5, 20}, {zombiepacifist, 900, 20.5, 20},
    };
    for (const auto& [kind, level, mean_step, health] : cases) {
        SCOPED_TRACE(Message{} << kind << " at level " << level);
        Field field;
        constexpr int samples = 100;
        double walked = 0;
        for (int sample = 0; sample < samples; ++sample) {
            field.state().level = level;
            Body& zombie = field.add(kind);
            field.state().level = 50;
            ASSERT_EQ(field.run_until([&] { return zombie.position != Field::afar; }), 12);
            ASSERT_EQ(zombie.healthzom, health);
            walked += length(zombie.position - Field::afar);
            field.enter(field.room());
        }
        EXPECT_NEAR(walked / samples, mean_step, 0.6);
    }
}

TEST(Zombies, WalkInToTheirMarkerThenChaseAndFaceThePlayer) {
    for (const Kind kind : breeds) {
        SCOPED_TRACE(Message{} << kind);
        const Vec start = kind == zombiemouse2 ? Vec{-300, 371} : Vec{853, -300};
        const Vec marker = kind == zombiemouse2 ? Field::side_marker : Field::top_marker;
        Field field;
        const Body& zombie = field.add(kind, start);
        field.run(12);
        EXPECT_THAT(zombie.position, is_near(start + along(direction_of(marker - start), 40)));

        field.run_until([&] { return length(Field::centre - zombie.position) < 150; });
        EXPECT_NEAR(turn_between(zombie.angle, direction_of(Field::centre - zombie.position)), 0, 15);
    }
}

TEST(Zombies, ThatNeverComeInAreRemovedWithoutScore) {
    Field field;
    field.the(zombiemoveto).position.y = -500;
    field.add(zombiewalker, {0, -500});
    field.add(zombiepacifist, {0, -500});
    const double score = field.state().levelscore;

    EXPECT_EQ(field.run_until([&] { return !field.exists(zombiewalker); }), 1200);
    EXPECT_TRUE(field.run(200).exists(zombiepacifist));
    EXPECT_EQ(field.saved("deadzombie"), 1);
    EXPECT_EQ(field.state().levelscore, score);
    EXPECT_GT(field.times_played(Sound::snd_zombie1) + field.times_played(Sound::snd_zombie2) +
                  field.times_played(Sound::snd_zombie3),
              0);
}

TEST(Zombies, GiveWayToEachOtherByKind) {
    constexpr struct {
        Kind first, second;
        bool first_moves, second_moves;
    } cases[]{
        {zombiewalker, zombiewalker, true, true},       {zombiewalker, zombiewalker_big, true, false},
        {zombiewalker, zombiemouse, true, false},       {zombiewalker, zombiemouse2, true, false},
        {zombiewalker2, zombiewalker_big, true, false}, {zombiemouse, zombiewalker_big, true, false},
        {zombiemouse2, zombiemouse, true, true},        {zombiewalker_big, zombiewalker_big, true, true},
        {zombiewalker2, zombiemouse2, false, false},    {zombiepacifist, zombiepacifist, false, false},
    };
    for (const auto& [first, second, first_moves, second_moves] : cases) {
        SCOPED_TRACE(Message{} << first << " on " << second);
        Field field;
        const Body& a = field.add(first);
        const Body& b = field.add(second);
        field.run();
        EXPECT_EQ(a.position != Field::afar, first_moves);
        EXPECT_EQ(b.position != Field::afar, second_moves);
        EXPECT_EQ(a.overlaps(b), !first_moves && !second_moves);
    }
}

// A breed's shoves name the kinds that it parts from, its own among them unless two of it may stand as one.
TEST(Zombies, TwoOfAKindPartUnlessTheyAreLateMiceOrPacifists) {
    for (const Kind zombie : every_zombie()) {
        Field field;
        const Body& a = field.add(zombie);
        const Body& b = field.add(zombie);
        field.run();
        EXPECT_NE(a.overlaps(b), zombie != zombiemouse2 && zombie != zombiepacifist)
            << "two of " << zombie << (a.overlaps(b) ? " stand as one" : " part");
    }
}

TEST(Zombies, PartInOneFrameWhateverTheirWeightsAndHoweverDeepTheyOverlap) {
    constexpr struct {
        double first_mass, second_mass;
        Vec offset;
    } cases[]{
        {1, 1, {0, 0}}, {600, 600, {3, -2}}, {1, 1e12, {0, 0}}, {0, 600, {1, 0}}, {1e300, 0, {0, 0.5}},
    };
    for (const auto& [first_mass, second_mass, offset] : cases) {
        SCOPED_TRACE(Message{} << first_mass << " and " << second_mass << " apart by " << offset);
        Field field;
        Body& first = field.add(zombiewalker_big);
        Body& second = field.add(zombiewalker_big, Field::afar + offset);
        first.mass = first_mass;
        second.mass = second_mass;
        field.run();

        EXPECT_FALSE(first.overlaps(second));
        const double first_moved = length(first.position - Field::afar);
        const double second_moved = length(second.position - Field::afar - offset);
        if (first_mass != second_mass) {
            EXPECT_EQ(first_moved > second_moved, first_mass < second_mass);
        }
        if (offset == Vec{}) {
            // The direction between them is taken as the horizontal, and the first to act gives way leftward.
            EXPECT_EQ(first.position.y, Field::afar.y);
            EXPECT_LE(first.position.x, Field::afar.x);
            EXPECT_GE(second.position.x, Field::afar.x);
        }
    }
}

TEST(Zombies, LoseHealthByShotAndDamageStat) {
    constexpr double none = 0;
    // At a damage stat of 2, in the order of `breeds`.
    constexpr struct {
        Kind shot;
        int score;
        bool is_stopped;
        double damage[std::size(breeds)];
    } cases[]{
        {obj_bullet_pistol, 10, true, {14, 14, 14, 14, 14, 7}},
        {obj_bullet_shot, 10, true, {20, 30, 28, 28, 25, 10}},
        {obj_raysparky, 10, false, {40, 40, 28, 40, none, none}},
        {obj_bullet_assult, 10, true, {20, 20, 20, 20, 10, 10}},
        {obj_bullet_ray, 10, false, {40, 40, 40, 40, 15, 20}},
        {pist_flare, 0, true, {20, 20, 10, 10, 10, 10}},
        {shotgun_hit, 10, true, {40, 40, 40, 40, none, none}},
        {flameobj, 1, false, {0.4, 0.4, 0.4, 0.4, 0.4, 0.4}},
    };
    for (const auto& [shot, score, is_stopped, damage] : cases)
        for (std::size_t index = 0; index < std::size(breeds); ++index) {
            SCOPED_TRACE(Message{} << shot << " on " << breeds[index]);
            Field field{{.save = {.statdamage = 2}}};
            Body& zombie = field.add(breeds[index]);
            zombie.healthzom = 100;
            field.state().levelscore = 0;

            const bool hurts = damage[index] != none;
            const bool mouse_stops_beam = shot == obj_raysparky && breeds[index] == zombiemouse;
            EXPECT_EQ(field.hit(zombie, shot), (hurts && is_stopped) || mouse_stops_beam);
            EXPECT_NEAR(100 - zombie.healthzom, damage[index], tolerance);
            EXPECT_EQ(field.state().levelscore, hurts ? score : 0);
        }
}

TEST(Zombies, AboveTheRoomScoreInTheBeamButLoseNothing) {
    Field field;
    const Body& walker = field.add(zombiewalker, {600, -5});
    field.hit(walker, obj_raysparky);
    EXPECT_EQ(walker.healthzom, 20);
    EXPECT_EQ(field.state().levelscore, 10);
}

TEST(Zombies, AreStunnedOrFreedByTheLastHit) {
    const struct {
        Kind kind;
        std::vector<Kind> shots;
        bool takes_first_step;
    } cases[]{
        {zombiewalker, {obj_bullet_pistol}, false},
        {zombiewalker, {obj_bullet_pistol, flameobj}, true},
        {zombiewalker2, {obj_bullet_pistol, flameobj}, false},
        {zombiewalker2, {flameobj}, true},
        {zombiewalker_big, {obj_bullet_shot}, false},
        {zombiewalker_big, {obj_bullet_pistol}, true},
        {zombiewalker_big, {flameobj}, true},
        {zombiewalker_big, {obj_bullet_shot, obj_bullet_assult}, true},
        {zombiewalker_big, {obj_bullet_ray}, true},
    };
    for (const auto& [kind, shots, takes_first_step] : cases) {
        SCOPED_TRACE(Message{} << kind << " after " << shots.back());
        Field field;
        const Body& zombie = field.add(kind);
        field.run(8 - static_cast<int>(shots.size()));
        for (const Kind shot : shots)
            field.hit(zombie, shot);
        field.run(4);
        EXPECT_EQ(zombie.position != Field::afar, takes_first_step);
        field.run(12);
        EXPECT_NE(zombie.position, Field::afar);
    }
}

TEST(Walker, DrawsBloodOnThePlayersBody) {
    for (const Kind kind : {zombiewalker, zombiewalker2}) {
        Field field;
        field.add(kind, Field::centre);
        field.spawn(hitbox_objplayer, Field::centre);
        // The player's own wounds bleed in one frame out of eleven.
        EXPECT_EQ(field.run(4).count(playerbleeding) >= 4, kind == zombiewalker) << kind;
    }
}

TEST(Walker, FallsToTheMaceForTheFullScore) {
    Field field{{.more = {{obj_Boss_throw, {100, 100}}, {floatboss}}}};
    field.add(zombiewalker);
    field.spawn(obj_mace, Field::afar);
    EXPECT_FALSE(field.run().exists(zombiewalker));
    EXPECT_EQ(field.state().levelscore, 100);
    EXPECT_EQ(field.state().zombieskilled, 1);
    EXPECT_EQ(field.count(limb_head), 2);
}

TEST(Walker, DriftsOnAfterTouchingBoss2) {
    Field field;
    field.state().boss2health = 100;
    field.spawn(obj_Boss2, Field::afar);
    const Body& walker = field.add(zombiewalker, Field::afar - Vec{40, 0});
    field.run();
    EXPECT_FALSE(walker.overlaps(obj_bosssolid_hbox));
    field.run(5);
    EXPECT_THAT(walker.velocity(), is_near({-2, 0}, 0.3));
}

TEST(ZombieDeath, ScoresAndLeavesRemainsByTheGunInHandAndTheNuke) {
    const struct {
        Kind kind;
        Gun gun;
        bool nuke;
        int score;
        std::vector<std::pair<Kind, int>> left;
    } cases[]{
        {zombiewalker,
         Gun::pistol,
         false,
         100,
         {{obj_splat, 1}, {limb_arm, 2}, {limb_legs, 1}, {limb_head, 1}, {obj_100pts, 1}, {firescreate, 0}}},
        {zombiewalker, Gun::flamethrower, false, 100, {{firescreate, 3}, {bloodpubobj, 1}}},
        {zombiewalker, Gun::ray, true, 200, {{firecreate_green, 5}, {limb_head, 2}, {obj_100pts, 1}}},
        {zombiewalker2, Gun::ray, false, 100, {{firecreate_green, 3}, {obj_splat, 0}, {limb_arm, 2}}},
        {zombiemouse, Gun::pistol, true, 200, {{mousedead, 2}, {firecreate_green, 3}, {obj_50pts, 1}}},
        {zombiemouse2, Gun::pistol, true, 100, {{mousedead, 1}, {firecreate_green, 0}}},
        {zombiewalker_big, Gun::pistol, true, 600, {{bloodpubobj, 4}, {limb_armbig, 4}, {obj_500pts, 1}}},
        {zombiewalker_big, Gun::flamethrower, false, 100, {{firescreate, 4}, {limb_headbig, 1}}},
        {zombiepacifist, Gun::none, true, 100, {{scoreshow, 1}, {limb_head, 1}, {obj_100pts, 0}}},
    };
    for (const auto& [kind, gun, nuke, score, left] : cases) {
        SCOPED_TRACE(Message{} << kind << " with gun " << index_of(gun));
        Field field;
        State& state = field.state();
        field.add(kind).healthzom = 0;
        state.levelscore = 0;
        state.gun = gun;
        state.flameammo = state.spaceammo = 10;
        state.nuke = nuke;

        EXPECT_FALSE(field.run().exists(kind));
        EXPECT_EQ(state.levelscore, score);
        EXPECT_EQ(state.zombieskilled, gun == Gun::flamethrower ? 0 : 1);
        EXPECT_EQ(field.saved("deadzombie"), kind == zombiepacifist ? 0 : 1);
        for (const auto& [remains, count] : left)
            EXPECT_EQ(field.count(remains), count) << remains;
    }
}

TEST(ZombieDeath, ByBlastOrZoneIsTalliedButNotScored) {
    for (const Kind kind : breeds) {
        const auto expect_removal = [kind](Kind cause, bool is_removed) {
            SCOPED_TRACE(Message{} << kind << " on " << cause);
            Field field;
            field.add(kind);
            field.state().levelscore = 0;
            field.spawn(cause, Field::afar);

            EXPECT_EQ(field.run().exists(kind), !is_removed);
            EXPECT_EQ(field.saved("deadzombie"), is_removed && kind != zombiepacifist);
            EXPECT_EQ(field.count(limb_head), is_removed && (kind == zombiewalker || kind == zombiewalker2));
            EXPECT_EQ(field.state().levelscore + field.state().zombieskilled, 0);
        };
        expect_removal(canhitbox, kind != zombiepacifist);
        expect_removal(killthemzombs, true);
        expect_removal(obj_killzombie, kind == zombiewalker2);
    }
}

TEST(ZombieDeath, TheUKeyRemovesOnlyCorneredsWalkers) {
    Field field;
    for (const Kind kind : {zombiewalker, zombiewalker2, zombiewalker2})
        field.add(kind);
    field.tap(Key::u);
    EXPECT_EQ(field.count(zombiewalker), 1);
    EXPECT_EQ(field.saved("deadzombie"), 2);
    EXPECT_EQ(field.state().levelscore, 0);
}

TEST(ZombieDeath, DropsBonesByKindAndDevice) {
    constexpr struct {
        Kind kind;
        Device device;
        double lots;
        int small_bones; ///< Of the lots; two more are middling bones, and one a large one.
    } cases[]{
        {zombiewalker, Device::windows, 46, 3},
        {zombiewalker, Device::android, 36, 3},
        {zombiewalker2, Device::android, 51, 3},
        {zombiewalker_big, Device::windows, 31, 0},
    };
    for (const auto& [kind, device, lots, small_bones] : cases) {
        SCOPED_TRACE(Message{} << kind << " on " << device);
        Field field{{.device = device}};
        constexpr int deaths = 6000;
        for (int death = 0; death < deaths; ++death)
            field.add(kind).destroy();
        EXPECT_NEAR(field.count(objbonedrop) * lots / deaths, small_bones, 0.4);
        EXPECT_NEAR(field.count(objbonedrop2) * lots / deaths, 2, 0.35);
        EXPECT_NEAR(field.count(objbonedrop3) * lots / deaths, 1, 0.25);
    }
}

TEST(BodyParts, FlyThenLieStillBeneathTheLivingThenFade) {
    Field field;
    const Instance& arm = field.spawn(limb_arm, Field::afar);
    const double first_angle = arm.angle;
    EXPECT_EQ(field.run_until([&] { return arm.depth == Depth::remains; }), 25);
    EXPECT_NE(arm.angle, first_angle);
    EXPECT_LE(length(arm.position - Field::afar), 60.01);

    const Figure landed = arm;
    field.run(774);
    EXPECT_EQ(arm.angle, landed.angle);
    EXPECT_EQ(arm.position, landed.position);
    EXPECT_EQ(arm.alpha, 1);
    EXPECT_EQ(field.run_until([&] { return !field.exists(limb_arm); }), 100);
}

TEST(BodyParts, TheBossTrunkSpillsABoneDownEachDiagonal) {
    Field field;
    field.spawn(bdead_5, Field::afar);
    std::vector<Vec> offsets;
    for (const Kind bone : {objbonedrop3, objbonedrop2, objbonedrop})
        field.world().each(bone,
                           [&](const Instance& drop) { offsets.push_back(drop.position - Field::afar); });

    constexpr Vec diagonals[]{{1, 1}, {-1, -1}, {-1, 1}, {1, -1}};
    ASSERT_EQ(offsets.size(), std::size(diagonals));
    for (std::size_t bone = 0; bone < offsets.size(); ++bone) {
        const double along_x = offsets[bone].x * diagonals[bone].x;
        EXPECT_EQ(along_x, offsets[bone].y * diagonals[bone].y) << offsets[bone];
        EXPECT_THAT(along_x, testing::AllOf(testing::Ge(0), testing::Le(50))) << offsets[bone];
    }
}

} // namespace
} // namespace murk
