/*
 * Checks what takes the player's health and what gives it back, then what collecting drops does
 * and how the player's body moves a can. The damage tests place a hazard at a measured gap with
 * put_beside, run one frame and compare the health with a computed value. Healing works in the
 * same frames as damage, so a test either removes the isdyinghealth overlay or includes its share
 * in the sum. The collecting tests spawn drops on the player or beside the ring of the magnet.
 */
#include "support/field.hpp"

namespace murk {
namespace {

/// Puts an instance to the player's right, with that gap between their boxes.
void put_beside(Play& play, Kind kind, double gap, Kind player_kind = Kind::objplay_weapon) {
    const Rect player = play.the(player_kind).bounds();
    Instance& hazard = play.spawn(kind);
    // The box's offset from the position depends on the kind, so the instance is spawned first and
    // then shifted by what is missing. With the player's right edge at 100, a gap of 10 and the
    // hazard's left edge at 80, it moves 30 px and its edge ends at 110. Vertically the two
    // centres are lined up.
    hazard.position +=
        Vec{player.right + gap - hazard.bounds().left, player.centre().y - hazard.bounds().centre().y};
}

/// How often a hazard within reach draws the player's blood, in the frames of a second.
enum class Blood : std::uint8_t { never, seldom, mostly };

// Samples one second of frames and sorts the share that bled: none is never, less than a third is
// seldom, anything above is mostly.
Blood blood_drawn(Play& play, Kind kind, double gap) {
    int frames_bled = 0;
    for (int frame = 0; frame < frames_per_second; ++frame) {
        // Each frame is a sample of its own. Old blood would count twice, a hazard left over might
        // have moved, and health that kept falling could end the run.
        play.destroy_all(kind).destroy_all(Kind::playerbleeding).state().health = 100;
        put_beside(play, kind, gap);
        frames_bled += play.run().exists(Kind::playerbleeding) ? 1 : 0;
    }
    return frames_bled == 0                      ? Blood::never
           : frames_bled < frames_per_second / 3 ? Blood::seldom
                                                 : Blood::mostly;
}

TEST(Damage, EachHazardHurtsWithinItsReach) {
    using enum Blood;
    // The same kind appears at several levels where its damage depends on them. Damage is given
    // before the health stat scales it down.
    const struct {
        Kind kind;
        double reach;
        int level;
        double damage;
        Blood blood;
    } cases[]{
        {Kind::zombiewalker, 50, 2, 2, seldom},
        {Kind::zombiewalker2, 50, 2, 1.9, seldom},
        {Kind::zombiewalker_big, 50, 2, 2, seldom},
        {Kind::zombiemouse, 60, 2, 1, seldom},
        {Kind::zombiemouse2, 60, 2, 1, seldom},
        {Kind::zombiepacifist, 50, 2, 2, seldom},
        {Kind::canhitbox, 25, 2, 7, never},
        {Kind::obj_Boss, 50, 6, 2, seldom},
        {Kind::obj_Boss_run, 50, 6, 10, seldom},
        {Kind::obj_Boss_run, 50, 9, 0, never},
        {Kind::obj_Boss_run, 50, 11, 20, seldom},
        {Kind::obj_mace, 50, 6, 8, seldom},
        {Kind::obj_mace, 50, 11, 13, seldom},
        {Kind::mace_comin_l, 50, 6, 11, seldom},
        {Kind::mace_comin_r, 50, 6, 11, seldom},
        {Kind::boss2_objhitbox, 20, 6, 1.5, seldom},
        {Kind::boss2_shield, 20, 6, 1.5, seldom},
        {Kind::smallcyclone, 5, 6, 2, seldom},
        {Kind::obj_bullet_boss2, 100, 6, 7, mostly},
        {Kind::obj_bullet_boss2, 100, 11, 12, mostly},
        {Kind::obj_bullet_boss2, 100, 16, 17, mostly},
    };
    for (const auto& [kind, reach, level, damage, blood] : cases) {
        Play play{{.stathealth = 0.76}, Room::PlayroomPC};
        // The overlay gives health back while it exists, which would blur the exact damage
        // measured below.
        play.destroy_all(Kind::isdyinghealth).state().level = level;
        // One pixel beyond the reach must do no harm and one pixel inside it must do the full
        // damage, which pins the edge to within 2 px.
        put_beside(play, kind, reach + 1);
        EXPECT_EQ(play.run().state().health, 100) << kind;

        play.destroy_all(kind);
        put_beside(play, kind, reach - 1);
        // A walker's 2 is scaled to 2 * 0.76 = 1.52, which leaves 98.48.
        EXPECT_NEAR(play.run().state().health, 100 - damage * 0.76, 1e-9) << kind << " at level " << level;
        EXPECT_EQ(blood_drawn(play, kind, reach - 1), blood) << kind << " at level " << level;
    }
}

TEST(Damage, KindsAddUpButACrowdDoesNot) {
    Play play{{}, Room::PlayroomPC};
    for (const Kind kind : {Kind::zombiewalker, Kind::zombiewalker, Kind::zombiewalker2})
        put_beside(play, kind, 10);
    play.run();
    // Two walkers count once for 2 and the other kind adds 1.9, which makes 3.9 and not 5.9. The
    // 0.6 is what healing returns in that frame.
    EXPECT_NEAR(play.state().health, 100 - 3.9 + 0.6, 1e-9);
    EXPECT_EQ(play.state().shakenow, Shake::hurt);

    play.destroy_all(Kind::zombiewalker).destroy_all(Kind::zombiewalker2).run();
    EXPECT_EQ(play.state().shakenow, Shake::none);
    // The shake for being hurt is cleared once nothing hurts any more, but clearing must be
    // limited to that shake.
    play.state().shakenow = Shake::tremor;
    EXPECT_EQ(play.run().state().shakenow, Shake::tremor) << "a boss's shake is left alone";
}

TEST(Damage, AHazardZoneIgnoresTheHealthStat) {
    Field play{{.save = {.stathealth = 0.52}}};
    play.spawn(Kind::killthemzombs, Field::centre);
    // The full 6 is lost; scaled by 0.52 it would be only 3.12.
    EXPECT_EQ(play.run(2).state().health, 94);
}

TEST(Damage, OnlyWalkersHurtTheTouchPlayerAndTheyChaseIt) {
    Field play{{.save = {.stathealth = 0.52}, .device = Device::ios, .player = Kind::obj_play_pacifist}};
    for (const Kind kind : {Kind::zombiewalker, Kind::zombiewalker2})
        put_beside(play, kind, 40, Kind::obj_play_pacifist);
    // Both kinds stand within reach, yet the loss is exactly 2: neither their sum of 3.9 nor an
    // amount scaled by the stat.
    EXPECT_EQ(play.run().state().health, 98);
    play.destroy_all(Kind::zombiewalker2);
    play.run_until([&] { return play.player().overlaps(Kind::zombiewalker); }, 200);
}

TEST(Health, ComesBackWhileTheOverlayThins) {
    Field play;
    const Instance& overlay = play.spawn(Kind::isdyinghealth);
    play.state().health = -10;
    // The overlay steps from frame 3 down to frame 0 as health passes 1, 26 and 51, and disappears
    // past 76.
    for (int band = 3; const double top : {1, 26, 51, 76}) {
        play.run();
        EXPECT_EQ(overlay.sprite, Sprite::diingss);
        EXPECT_EQ(overlay.frame, band);
        // The last band ends with a change of sprite instead of a lower frame, so the wait has to
        // watch both.
        play.run_until([&] { return overlay.frame != band || overlay.sprite != Sprite::diingss; });
        // Health rises in steps and may overshoot, so anything from the threshold to about 0.6
        // above it is accepted.
        EXPECT_NEAR(play.state().health, top + 0.3, 0.31);
        --band;
    }
    EXPECT_FALSE(play.shows(Sprite::diingss));
    play.state().health = 99.9;
    // Healing goes on below 100 and may end slightly above it: 99.9 gains 0.3 and then stays at
    // 100.2.
    EXPECT_NEAR(play.run(5).state().health, 100.2, 1e-9);
}

TEST(Health, BloodFliesWithOneHitSoundAtATime) {
    Field play;
    play.spawn(Kind::playerbleeding);
    play.spawn(Kind::playerbleeding);
    EXPECT_EQ(play.count(Kind::bullethit_sound), 1);
    // Two wounds bring 7 drips each, while the hit sound is shared between them.
    EXPECT_EQ(play.count(Kind::blooddrip), 14);
    EXPECT_FALSE(play.run(5).exists(Kind::playerbleeding));
}

TEST(Collecting, AGunEmptiesTheOthersAndShowsInTheNextFrame) {
    const struct {
        Kind drop;
        Gun gun;
        Sprite pose;
    } cases[]{{Kind::objakadrop, Gun::rifle, Sprite::spr_g_ass},
              {Kind::objshotdrop, Gun::shotgun, Sprite::spr_g_shot},
              {Kind::objflamedrop, Gun::flamethrower, Sprite::spr_g_flame},
              {Kind::objspacedrop, Gun::ray, Sprite::spr_g_ray}};
    expect_a_case_for_every_gun(cases, by_its_gun, has_a_drop);
    for (const auto& [drop, gun, pose] : cases) {
        Field play;
        for (const Gun held : guns_with_ammunition())
            play.give(held, 5);
        play.spawn(drop, Field::centre);
        // One frame takes the drop and the next shows the new pose.
        play.run(2);
        EXPECT_EQ(play.player().sprite, pose);
        for (const Gun held : guns_with_ammunition())
            EXPECT_EQ(*ammunition_of(play.state(), held) > 5, held == gun) << drop;
    }
}

TEST(Collecting, ScoresOnlyInPacifism) {
    // The room decides as well as the drop: in PacifistPC the steroids bring 3000 and the nuke
    // nothing.
    const struct {
        Kind drop;
        FieldSetup setup;
        double score;
    } cases[]{
        {Kind::objbonedrop3, {.device = Device::ios, .room = Room::pacifistroom}, 700},
        {Kind::objroidsdrop, {.room = Room::PacifistPC}, 3000},
        {Kind::objnukedrop, {.room = Room::PacifistPC}, 0},
        {Kind::objspeeddrop, {.room = Room::Playroom2PC}, 0},
    };
    for (const auto& [drop, setup, score] : cases) {
        Field play{setup};
        play.spawn(drop, Field::centre);
        EXPECT_FALSE(play.run().exists(drop));
        EXPECT_EQ(play.state().levelscore, score) << drop;
    }
}

TEST(Collecting, TheMagnetReachesFurtherWithItsStatAndShowsWhileItPulls) {
    for (const double stat : {1, 5}) {
        Play play{{.statmagnet = stat}, Room::PlayroomPC};
        const Instance& ring = play.run(34).the(Kind::obj_bonecollection);
        EXPECT_EQ(ring.alpha, 0);
        // At 380 px the bone lies outside the reach for a stat of 1 and inside it for 5. The first
        // therefore still lies there after 50 frames, and the second has been collected.
        play.spawn(Kind::objbonedrop, ring.position + Vec{380, 0});
        EXPECT_EQ(play.run(20).the(Kind::obj_bonecollection).alpha, stat == 5 ? 1 : 0);
        EXPECT_EQ(play.run(30).exists(Kind::objbonedrop), stat == 1);
    }
}

TEST(BodyBox, ShovesACanOutOfTheWay) {
    Play play{{}, Room::PlayroomPC};
    const Instance& player = play.the(Kind::objplay_weapon);
    const Instance& can = play.spawn(Kind::obj_cancan, player.position + Vec{150, 0});
    play.run(100);
    // The can is put in place again after its 100 frames, since it may have moved in the meantime.
    play.the(Kind::obj_cancan).position = player.position + Vec{100, 0};
    const Vec from = player.position;
    play.hold(Key::d).run(30);
    // 180 px in 30 frames is 6 px a frame. The can started only 100 px ahead, so it must have been
    // pushed along to still lie in front of the player.
    EXPECT_THAT(player.position, is_near(from + Vec{180, 0}));
    EXPECT_GT(can.position.x, player.position.x + 30);
}

} // namespace
} // namespace murk
