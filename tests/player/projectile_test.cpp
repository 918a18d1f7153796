#include "player/guns/hurt.hpp"
#include "support/field.hpp"

namespace murk {
namespace {

/// Fires once by mouse, and returns one projectile of that shot, which has not moved yet.
Instance& fire(Field& field, Gun gun, Kind projectile, double aim) {
    field.give(gun, 20);
    const Vec pointer = Field::centre + along(aim, 300);
    field.hold_at(pointer).run().release_at(pointer);

    Instance& kept = field.the(projectile);
    field.world().each(projectile, [&](Instance& other) {
        if (&other != &kept) other.destroy();
    });
    field.destroy_all(Kind::pist_flare).destroy_all(Kind::shotgun_hit);
    return kept;
}

/// Also makes it too tough to die.
void put_on_line(Body& body, const Instance& projectile, double range) {
    body.position = body.start_position = projectile.position + along(projectile.direction, range);
    body.speed = 0;
    body.healthzom = 1000;
}

Body& stand(Field& field, Kind kind, const Instance& projectile, double range) {
    Body& body = field.add(kind);
    put_on_line(body, projectile, range);
    return body;
}

/// Runs the frames with those bodies held where they stand.
void run_pinned(Field& field, const std::vector<Body*>& bodies, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        field.run();
        for (Body* body : bodies)
            body->position = body->start_position;
    }
}

struct Firearm {
    Gun gun;
    Kind projectile;
};

/// The guns whose shots stop at what they hit.
constexpr Firearm firearms[]{{Gun::pistol, Kind::obj_bullet_pistol},
                             {Gun::rifle, Kind::obj_bullet_assult},
                             {Gun::shotgun, Kind::obj_bullet_shot}};

/// Fails, naming the gun, for each gun whose shot a walker stops and that `firearms` leaves out.
void expect_every_firearm() {
    Field field;
    const Kinds& kinds = field.world().kinds();
    expect_a_case_for_every_gun(firearms, by_its_gun, [&](const GunRow& row) {
        const Hurt* hurt = hurt_of(kinds, row.rules.projectile, Kind::zombiewalker, 1);
        return hurt != nullptr && hurt->stops;
    });
}

TEST(Projectiles, StopAtWhateverStandsOnTheirLineAtAnyAngleAndRange) {
    expect_every_firearm();
    Field field;
    for (const auto [gun, kind] : firearms)
        for (const Kind victim :
             {Kind::zombiemouse, Kind::zombiewalker, Kind::obj_cancan, Kind::object18, Kind::obj_target}) {
            // The range's targets are for the pistol, the rifle and the flamethrower only.
            if (victim == Kind::obj_target && gun == Gun::shotgun) continue;
            for (double aim = 0; aim < 360; aim += 23)
                for (double range = 5; range < 400; range += 37) {
                    field.enter(field.room());
                    const Instance& projectile = fire(field, gun, kind, aim);
                    const int frames_to_reach = static_cast<int>(std::ceil(range / projectile.speed));
                    Body& body = stand(field, victim, projectile, range);
                    run_pinned(field, {&body}, frames_to_reach);

                    ASSERT_FALSE(field.exists(kind))
                        << kind << " passed " << victim << " at " << aim << " degrees, " << range << " px";
                    ASSERT_EQ(body.healthzom < 1000, victim != Kind::object18);
                }
        }
}

TEST(Projectiles, HitTheNearerOfTwoAndNothingBehindTheShooter) {
    expect_every_firearm();
    for (const auto [gun, kind] : firearms) {
        SCOPED_TRACE(testing::Message{} << kind);
        Field field;
        std::vector<Body*> row;
        for (int mouse = 0; mouse < 3; ++mouse)
            row.push_back(&field.add(Kind::zombiemouse, {100, 900}));
        const Instance& projectile = fire(field, gun, kind, 30);
        const double shooter =
            dot(field.player().position - projectile.position, along(projectile.direction));
        put_on_line(*row[0], projectile, shooter - 40);
        put_on_line(*row[1], projectile, 200);
        put_on_line(*row[2], projectile, 160);
        run_pinned(field, row, 5);

        EXPECT_EQ(row[0]->healthzom, 1000);
        EXPECT_EQ(row[1]->healthzom, 1000);
        EXPECT_LT(row[2]->healthzom, 1000);
    }
}

// The muzzle is well ahead of the player, but a shot's first frame reaches back to the player's centre:
// a walker on the player's own spot, or close enough to claw it, is hit by the next shot of any gun.
std::vector<Firearm> every_gun_and_its_shot() {
    std::vector<Firearm> guns;
    for (const GunRow& row : every_gun())
        guns.push_back({row.gun, row.rules.projectile});
    return guns;
}

/// Whether a walker that stands that far along the aim is hurt in the shot's first frame: as the gun
/// fires it, or as the same shot would be alone, launched where the gun launches it.
bool hurts_at_once(Gun gun, Kind kind, double aim, double distance, bool alone) {
    Field field;
    Instance& fired = fire(field, gun, kind, aim);
    if (alone) {
        field.spawn(kind, fired.position).move(fired.direction, fired.speed);
        fired.destroy();
    }
    Body& walker = field.add(Kind::zombiewalker);
    walker.position = walker.start_position = field.player().position + along(aim, distance);
    walker.healthzom = 1000;
    run_pinned(field, {&walker}, 1);
    return walker.healthzom < 1000;
}

TEST(Shots, HitWhateverClawsTheShooterButNothingBehindItsCentre) {
    constexpr double claw_reach = 50;
    for (const auto [gun, kind] : every_gun_and_its_shot())
        for (const double aim : {0, 70, 135, 200, 290})
            for (const double distance : {-200, -60, -45, 0, 10, 20, 40, 60, 80, 100}) {
                Field field;
                fire(field, gun, kind, aim);
                Body& walker = field.add(Kind::zombiewalker);
                walker.position = walker.start_position = field.player().position + along(aim, distance);
                walker.healthzom = 1000;
                const bool reaches_centre = walker.shape().distance_to(field.player().position) == 0;
                const bool claws = walker.gap_to(Kind::objplay_weapon) < claw_reach;

                if (distance >= 0 ? !claws : reaches_centre) continue;

                run_pinned(field, {&walker}, distance < 0 ? 20 : 1);
                EXPECT_EQ(walker.healthzom < 1000, distance >= 0)
                    << kind << " at " << aim << " degrees, " << distance << " px";
            }
}

/// Stands it that far from the player along the aim, too tough to die. Whatever stands there should
/// have come before the shot, as in play, or it would meet the shot after everything older.
Body& stand_off(Field& field, Body& body, double aim, double distance) {
    body.position = body.start_position = field.player().position + along(aim, distance);
    body.healthzom = 1000;
    return body;
}

// A shot's first frame meets what it touches in order from the shooter's centre, not from the muzzle:
// what claws the player takes the shot that would otherwise pass it for a zombie just ahead.
TEST(Shots, StopAtWhatClawsTheShooterBeforeWhatStandsPastTheMuzzle) {
    expect_every_firearm();
    for (const auto [gun, kind] : firearms)
        for (const double aim : {0, 45, 100, 210, 315})
            for (const double beyond : {77, 86, 95}) {
                Field field;
                Body& clawing = field.add(Kind::zombiewalker);
                Body& ahead = field.add(Kind::zombiewalker);
                fire(field, gun, kind, aim);
                stand_off(field, clawing, aim, 20);
                stand_off(field, ahead, aim, beyond);
                run_pinned(field, {&clawing, &ahead}, 1);

                EXPECT_TRUE(clawing.healthzom < 1000 && ahead.healthzom == 1000)
                    << kind << " at " << aim << " degrees, the second " << beyond << " px out";
            }
}

// The walls stop the bolt, but not before it has burnt a walker pressed between them and the player.
TEST(RayGun, BurnsAWalkerSqueezedBetweenThePlayerAndAWall) {
    for (const double aim : {0, 90, 180, 270})
        for (const double wall_gap : {30, 45}) {
            Field field;
            Body& wall = field.add(Kind::object18);
            Body& walker = field.add(Kind::zombiewalker);
            fire(field, Gun::ray, Kind::obj_bullet_ray, aim);
            field.destroy_all(Kind::obj_raysparky);
            stand_off(field, wall, aim, wall_gap + wall.shape().half.x);
            stand_off(field, walker, aim, wall_gap / 2);
            run_pinned(field, {&walker, &wall}, 1);

            EXPECT_LT(walker.healthzom, 1000) << aim << " degrees, the wall " << wall_gap << " px out";
        }
}

// Reaching back to the shooter takes nothing from how far ahead a shot reaches in that frame.
TEST(Shots, ReachAsFarAheadAsTheirOwnMasks) {
    for (const auto [gun, kind] : every_gun_and_its_shot())
        for (const double aim : {0, 135, 290})
            for (double distance = 60; distance <= 220; distance += 10) {
                const bool alone_hurts = hurts_at_once(gun, kind, aim, distance, true);
                EXPECT_TRUE(!alone_hurts || hurts_at_once(gun, kind, aim, distance, false))
                    << kind << " at " << aim << " degrees, " << distance << " px";
            }
}

TEST(Projectiles, KnockACanAwayFromTheShooterHoweverDeepTheyFly) {
    expect_every_firearm();
    Field field;
    for (const auto [gun, kind] : firearms)
        for (double range = 5; range < 200; range += 13) {
            field.enter(field.room());
            const Instance& projectile = fire(field, gun, kind, 200);
            const Vec forward = along(projectile.direction);
            const Body& can = stand(field, Kind::obj_cancan, projectile, range);
            field.frames_until_gone(kind);

            EXPECT_THAT(dot(can.position - can.start_position, forward),
                        testing::AllOf(testing::Gt(0), testing::Lt(25)))
                << kind << " at " << range << " px";
            EXPECT_TRUE(field.exists(Kind::obj_spark));
        }
}

TEST(Projectiles, AWoundSpraysFromTheVictimAndTakesTheTracerAlong) {
    Field field;
    const Instance& bullet = fire(field, Gun::pistol, Kind::obj_bullet_pistol, 0);
    const Body& mouse = stand(field, Kind::zombiemouse, bullet, 120);
    field.run(2);
    ASSERT_TRUE(field.exists(Kind::pistoldrawing));
    field.run();

    EXPECT_FALSE(field.exists(Kind::pistoldrawing));
    EXPECT_EQ(field.count(Kind::blooddrip), 10);
    EXPECT_TRUE(mouse.shape().contains(field.the(Kind::blooddrip).position));
    EXPECT_EQ(field.times_played(Sound::shothit_1) + field.times_played(Sound::shothit_2) +
                  field.times_played(Sound::shothit_3),
              1);
}

TEST(Projectiles, AMissRumblesBrieflyStreaksForTenFramesAndFliesForThirty) {
    Field field;
    fire(field, Gun::pistol, Kind::obj_bullet_pistol, 0);
    EXPECT_EQ(field.host.controls.rumble_level, 0.2);
    EXPECT_EQ(field.run_until([&] { return field.host.controls.rumble_level == 0; }), 3);

    const auto streaks_over = [&](int frames) {
        std::ptrdiff_t streaks = 0;
        for (int frame = 0; frame < frames; ++frame)
            streaks +=
                std::ranges::count_if(field.run().world().picture().commands, [](const DrawCommand& drawn) {
                    return std::holds_alternative<DrawLine>(drawn);
                });
        return streaks;
    };
    EXPECT_GT(streaks_over(6), 0);
    EXPECT_EQ(streaks_over(20), 0);
    EXPECT_EQ(field.frames_until_gone(Kind::obj_bullet_pistol), 1);
}

TEST(RayGun, ThePhonesBoltBurnsEveryWalkerOnItsLongStrideAndSevenEarnTheAchievement) {
    Field field{{.device = Device::android}};
    Instance& bolt = field.spawn(Kind::obj_bullet_ray, {100, 100});
    bolt.move(Heading::right, 500);
    field.destroy_all(Kind::obj_raysparky);
    std::vector<Body*> row;
    for (const double range : {100, 200, 300, 400, 600, 700, 900})
        row.push_back(&stand(field, Kind::zombiewalker, bolt, range));
    run_pinned(field, row, 3);

    for (const Body* walker : row)
        EXPECT_EQ(walker->healthzom, 980);
    EXPECT_EQ(field.count(Kind::firecreate_green), 7);
    EXPECT_THAT(field.the(Kind::firecreate_green).position, is_near(row[0]->position, 24));
    EXPECT_EQ(field.saved("ach7"), 1);
}

TEST(RayGun, TheBeamEarnsTheAchievementAtExactlySevenHitsOutsideTheTutorial) {
    struct Case {
        Room room;
        int walkers;
        double earned;
    };
    for (const auto [room, walkers, earned] : {Case{Room::PlayroomPC, 7, 1},
                                               {Room::PlayroomPC, 1, 1},
                                               {Room::PlayroomPC, 2, 0},
                                               {Room::tutPC, 7, 0}}) {
        Field field{{.room = room}};
        const Instance& bolt = fire(field, Gun::ray, Kind::obj_bullet_ray, 180);
        std::vector<Body*> row;
        for (int walker = 1; walker <= walkers; ++walker)
            row.push_back(&stand(field, Kind::zombiewalker, bolt, walker * 100));
        field.destroy_all(Kind::obj_bullet_ray);
        run_pinned(field, row, 12);

        EXPECT_EQ(field.saved("ach7"), earned) << walkers << " walkers in " << room;
    }
}

} // namespace
} // namespace murk
