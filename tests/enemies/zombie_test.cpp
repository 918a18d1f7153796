/*
 * Checks the zombies' whole life one breed at a time: speed and health at creation, the walk in,
 * giving way to each other, hits, stuns, death and what it leaves behind. Tests put zombies at
 * Field::afar unless the place matters, and use the 12 frames before the first step as a quiet
 * span in which any movement must come from something else. The table of tolls and the list of
 * shots share one column order, and two tests at the top fail when a breed or a gun has no entry
 * in them.
 */
#include "player/guns/hurt.hpp"
#include "support/zombies.hpp"

namespace murk {
namespace {

using enum Kind;
using testing::Message;

// The order is that of the columns in tolls, and of scores and stopped_when_felt further down,
// which are all indexed by a shot's place here. A shot added or moved has to be added or moved in
// each of them.
constexpr Kind player_shots[]{obj_bullet_pistol, obj_bullet_shot, obj_raysparky, obj_bullet_assult,
                              obj_bullet_ray,    pist_flare,      shotgun_hit,   flameobj};
// Marks a shot that does not hurt the breed. Such a shot must also score nothing and not be
// stopped, which a small damage would not imply.
constexpr double none = 0;

/// What each of the shots takes off it at a damage stat of 2, and whether it stops the beam, which passes
/// through the others.
struct Toll {
    // Zombies whose row leaves the last field out let the beam through; zombiemouse alone sets it.
    Kind zombie;
    double damage[std::size(player_shots)];
    bool stops_the_beam = false;
};

// clang-format off
constexpr Toll tolls[]{
    //                  pistol pellet beam  rifle bolt flash blast flame
    {zombiewalker,     {14,    20,    40,   20,   40,  20,   40,   0.4}},
    {zombiewalker2,    {14,    30,    40,   20,   40,  20,   40,   0.4}},
    {zombiemouse,      {14,    28,    28,   20,   40,  10,   40,   0.4}, true},
    {zombiemouse2,     {14,    28,    40,   20,   40,  10,   40,   0.4}},
    {zombiewalker_big, {14,    25,    none, 10,   15,  10,   none, 0.4}},
    {zombiepacifist,   {7,     10,    none, 10,   20,  10,   none, 0.4}},
};
// clang-format on

TEST(Zombies, TheseTestsTakeEveryBreed) {
    // Walks the breeds of the game rather than the rows, so a new breed without a row fails here
    // instead of going untested.
    for (const Kind zombie : every_zombie())
        EXPECT_NE(std::ranges::find(tolls, zombie, &Toll::zombie), std::end(tolls))
            << "what the shots take off " << zombie << " is tested nowhere here";
}

// What each gun fires has a column of the tolls.
TEST(Zombies, TheseTestsTakeEveryGunsShot) {
    expect_a_case_for_every_gun(player_shots,
                                [](Kind shot, const GunRow& row) { return shot == row.rules.projectile; });
}

TEST(Zombies, TakeSpeedAndHealthFromTheLevelOfTheirCreation) {
    // The rows sit on both sides of a change where they can: a walker steps 8.5 at level 4 and
    // 10.5 at level 5, with its health still 20. A pacifist gains just 1 between levels 33 and
    // 900, while its health stays the same.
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
            // The wanted level stands only while the zombie is created and is 50 before any frame
            // runs, so a speed or health looked up later would miss the row.
            field.state().level = level;
            Body& zombie = field.add(kind);
            field.state().level = 50;
            // The zombie stands still for 11 frames and moves in the twelfth, so the distance
            // measured below is that of a single step.
            ASSERT_EQ(field.run_until([&] { return zombie.position != Field::afar; }), 12);
            ASSERT_EQ(zombie.healthzom, health);
            walked += length(zombie.position - Field::afar);
            // Entering the room anew clears the last sample away. The reference to the zombie must
            // not be used after this.
            field.enter(field.room());
        }
        // A single step varies by its spread and lunge, so the mean of 100 is compared, and
        // loosely. Health does not vary and is checked exactly for each sample.
        EXPECT_NEAR(walked / samples, mean_step, 0.6);
    }
}

TEST(Zombies, WalkInToTheirMarkerThenChaseAndFaceThePlayer) {
    for (const Kind kind : every_zombie()) {
        SCOPED_TRACE(Message{} << kind);
        // The entrance says where a breed comes in. A start that already counts as passed would
        // skip the walk in, so such breeds start beyond the left side instead.
        const Entrance entrance = breed_of(kind).entrance;
        // Above the room, or else beyond its left side.
        const Vec start = entrance.is_passed({853, -300}) ? Vec{-300, 371} : Vec{853, -300};
        Field field;
        const Vec marker = field.the(entrance.marker).position;
        const Body& zombie = field.add(kind, start);
        field.run(12);
        // Walking in, all breeds cover 40 by frame 12, straight toward the marker and whatever
        // their own speed.
        EXPECT_THAT(zombie.position, is_near(start + along(direction_of(marker - start), 40)));

        // Close to the centre the zombie is past its marker and chasing. It may still be turning,
        // so its angle is allowed to be 15 off.
        field.run_until([&] { return length(Field::centre - zombie.position) < 150; });
        EXPECT_NEAR(turn_between(zombie.angle, direction_of(Field::centre - zombie.position)), 0, 15);
    }
}

TEST(Zombies, ThatNeverComeInAreRemovedWithoutScore) {
    Field field;
    // The marker is moved to the zombies' own height above the room, so walking to it never brings
    // the walker in.
    field.the(zombiemoveto).position.y = -500;
    field.add(zombiewalker, {0, -500});
    field.add(zombiepacifist, {0, -500});
    const double score = field.state().levelscore;

    EXPECT_EQ(field.run_until([&] { return !field.exists(zombiewalker); }), 1200);
    // The pacifist is still there 1400 frames after the start, so the limit of 1200 does not apply
    // to it.
    EXPECT_TRUE(field.run(200).exists(zombiepacifist));
    // The one removal enters the saved tally even though the score, compared with its value from
    // before, does not move.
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
        {zombiewalker2, zombiemouse2, false, false},    {zombiemouse2, zombiemouse2, false, false},
        {zombiepacifist, zombiepacifist, false, false},
    };
    for (const auto& [first, second, first_moves, second_moves] : cases) {
        SCOPED_TRACE(Message{} << first << " on " << second);
        Field field;
        const Body& a = field.add(first);
        const Body& b = field.add(second);
        // One frame is far short of the 12 before a first step, so any change of place is one
        // zombie giving way to the other.
        field.run();
        EXPECT_EQ(a.position != Field::afar, first_moves);
        EXPECT_EQ(b.position != Field::afar, second_moves);
        // The two start on the same spot, so they still overlap only where neither gives way.
        EXPECT_EQ(a.overlaps(b), !first_moves && !second_moves);
    }
}

TEST(Zombies, PartInOneFrameWhateverTheirWeightsAndHoweverDeepTheyOverlap) {
    // The masses include zero and values so far apart that their sum rounds to the larger, and the
    // offsets include none at all, which gives no direction to part in.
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
        // The lighter must move farther: with 0 against 600 that is the first, with 1e300 against
        // 0 the second. Equal masses promise nothing about who moves more.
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
    // Points are paid for a hit and not for its damage: the flash takes up to 20 and pays nothing,
    // the flame takes 0.4 and pays 1.
    constexpr int scores[std::size(player_shots)]{10, 10, 10, 10, 10, 0, 10, 1};
    // The beam, the bolt and the flame go on through what they hurt. The one exception is the beam
    // on a breed with stops_the_beam set.
    constexpr bool stopped_when_felt[std::size(player_shots)]{true,  true, false, true,
                                                              false, true, true,  false};
    for (const auto& [zombie, damage, stops_the_beam] : tolls)
        for (std::size_t shot = 0; shot < std::size(player_shots); ++shot) {
            SCOPED_TRACE(Message{} << player_shots[shot] << " on " << zombie);
            Field field{{.save = {.statdamage = 2}}};
            Body& victim = field.add(zombie);
            // The largest toll is 40, so at 100 the victim outlives any single hit and no points
            // for a death mix with those for the hit.
            victim.healthzom = 100;
            field.state().levelscore = 0;

            const bool hurts = damage[shot] != none;
            const bool is_stopped =
                stopped_when_felt[shot] || (player_shots[shot] == obj_raysparky && stops_the_beam);
            // The hit tells whether the shot was stopped. One that does not hurt flies on, as the
            // blast does through zombiewalker_big, even though it stops at other breeds.
            EXPECT_EQ(field.hit(victim, player_shots[shot]), hurts && is_stopped);
            EXPECT_NEAR(100 - victim.healthzom, damage[shot], tolerance);
            EXPECT_EQ(field.state().levelscore, hurts ? scores[shot] : 0);
        }
}

TEST(Zombies, AboveTheRoomScoreInTheBeamButOnlyTheMiceLoseHealth) {
    constexpr struct {
        Kind kind;
        double loses;
    } cases[]{{zombiewalker, 0}, {zombiewalker2, 0}, {zombiemouse, 14}, {zombiemouse2, 20}};
    // The mice lose 14 and 20, half of the 28 and 40 in tolls, which hold for a damage stat of 2;
    // no stat is set here.
    for (const auto& [kind, loses] : cases) {
        Field field;
        Body& zombie = field.add(kind, {600, -5});
        zombie.healthzom = 100;
        field.state().levelscore = 0;
        field.hit(zombie, obj_raysparky);
        EXPECT_EQ(100 - zombie.healthzom, loses) << kind;
        EXPECT_EQ(field.state().levelscore, 10) << kind;
    }
}

TEST(Zombies, AreStunnedOrFreedByTheLastHit) {
    // What the last hit does depends on the breed. The flame frees a stunned zombiewalker, but
    // leaves zombiewalker2 stunned by the pistol while not stunning it by itself. The big one is
    // stunned by a pellet, not by the pistol, and freed by a rifle shot.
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
        // With a frame for each hit, the hits end at frame 8 and the 4 frames after them reach 12,
        // when an unhurt zombie takes its first step: for two shots, 6 + 2 + 4.
        field.run(8 - static_cast<int>(shots.size()));
        for (const Kind shot : shots)
            field.hit(zombie, shot);
        field.run(4);
        EXPECT_EQ(zombie.position != Field::afar, takes_first_step);
        // A stun only delays: within 12 more frames the zombie has to be on its way.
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
    // The mace leaves two heads, where the pistol leaves one in the table of deaths below.
    EXPECT_EQ(field.count(limb_head), 2);
}

TEST(Walker, DriftsOnAfterTouchingBoss2) {
    Field field;
    field.state().boss2health = 100;
    field.spawn(obj_Boss2, Field::afar);
    // Set 40 to the left, the walker overlaps the boss's solid part and has to be put out of it
    // within one frame.
    const Body& walker = field.add(zombiewalker, Field::afar - Vec{40, 0});
    field.run();
    EXPECT_FALSE(walker.overlaps(obj_bosssolid_hbox));
    field.run(5);
    // Only six frames have passed, too few for a first step, so the leftward drift of 2 a frame
    // comes from the touch alone.
    EXPECT_THAT(walker.velocity(), is_near({-2, 0}, 0.3));
}

TEST(ZombieDeath, ScoresAndLeavesRemainsByTheGunInHandAndTheNuke) {
    // In left, a count of 0 demands that the remains be absent, and kinds not listed are not
    // checked. Under the nuke a walker pays 200 and a big one 600, while zombiemouse2 and the
    // pacifist pay 100.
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
        // Health set to 0 leaves no hit behind, so the score and remains can depend only on the
        // state set below.
        field.add(kind).healthzom = 0;
        state.levelscore = 0;
        state.gun = gun;
        state.flameammo = state.spaceammo = 10;
        state.nuke = nuke;

        EXPECT_FALSE(field.run().exists(kind));
        EXPECT_EQ(state.levelscore, score);
        // Deaths with the flamethrower in hand score but are not counted as kills.
        EXPECT_EQ(state.zombieskilled, gun == Gun::flamethrower ? 0 : 1);
        EXPECT_EQ(field.saved("deadzombie"), breed_of(kind).is_tallied);
        for (const auto& [remains, count] : left)
            EXPECT_EQ(field.count(remains), count) << remains;
    }
}

TEST(ZombieDeath, ByBlastOrZoneIsTalliedButNotScored) {
    for (const Kind kind : every_zombie()) {
        const Breed breed = breed_of(kind);
        // Puts one zombie and one cause on the same spot of a new field and runs a single frame.
        // Where the cause must spare the breed, the same checks demand that there be no tally and
        // no head.
        const auto expect_removal = [&](Kind cause, bool is_removed) {
            SCOPED_TRACE(Message{} << kind << " on " << cause);
            Field field;
            field.add(kind);
            field.state().levelscore = 0;
            field.spawn(cause, Field::afar);

            EXPECT_EQ(field.run().exists(kind), !is_removed);
            EXPECT_EQ(field.saved("deadzombie"), is_removed && breed.is_tallied);
            EXPECT_EQ(field.count(limb_head), is_removed && breed.remains.follow_any_removal);
            EXPECT_EQ(field.state().levelscore + field.state().zombieskilled, 0);
        };
        Field field;
        // The rule is null when the blast does not touch the breed, which must then survive, as it
        // must when the rule hurts without killing.
        const Hurt* blast = hurt_of(field.world().kinds(), canhitbox, kind, field.state().level);
        expect_removal(canhitbox, blast != nullptr && blast->kills);
        expect_removal(killthemzombs, true);
        expect_removal(obj_killzombie, breed.falls_in_pits);
    }
}

TEST(ZombieDeath, TheUKeyRemovesOnlyCorneredsWalkers) {
    Field field;
    // Two of zombiewalker2 show that the key takes all of them, and the lone zombiewalker that it
    // spares the other breed.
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
        // No frame runs between the deaths, so the bones pile up to be counted. At 46 lots, 3 of
        // them small, 6000 deaths give about 391 small bones, which the scaling below turns back
        // into 3; the 0.4 allowed is about 52 bones.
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
    // Sinking to the depth of remains marks the landing. Until then the arm turns and flies, at
    // most 60 from where it began, with a little left for rounding.
    EXPECT_EQ(field.run_until([&] { return arm.depth == Depth::remains; }), 25);
    EXPECT_NE(arm.angle, first_angle);
    EXPECT_LE(length(arm.position - Field::afar), 60.01);

    // A copy, because arm is a reference and would only be compared with itself later.
    const Figure landed = arm;
    // This reaches frame 799 with the arm still fully opaque; it is gone 100 frames later, after
    // which arm must not be read.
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

    // One direction for each bone in the order gathered above: the large, the middling, then the
    // two small ones. A changed order in either list would pair bones with the wrong diagonal.
    constexpr Vec diagonals[]{{1, 1}, {-1, -1}, {-1, 1}, {1, -1}};
    ASSERT_EQ(offsets.size(), std::size(diagonals));
    for (std::size_t bone = 0; bone < offsets.size(); ++bone) {
        // Multiplying by the signs folds each diagonal onto the first: a bone at (-30, 30) on the
        // diagonal (-1, 1) gives 30 and 30. Equal values mean that it lies on its line, and a
        // negative one that it fell the opposite way.
        const double along_x = offsets[bone].x * diagonals[bone].x;
        EXPECT_EQ(along_x, offsets[bone].y * diagonals[bone].y) << offsets[bone];
        EXPECT_THAT(along_x, testing::AllOf(testing::Ge(0), testing::Le(50))) << offsets[bone];
    }
}

} // namespace
} // namespace murk
