/*
 * Checks how the guns fire, sound, run dry and hand over to one another. Tables pin the numbers
 * for each gun, and expect_a_case_for_every_gun holds the tables against the gun rows, so that a
 * new gun needs a case here too. The tests share a pattern: give a gun some rounds, hold an aim,
 * run until a condition is met, then read the state and the headless audio. Exact frame counts
 * depend on the clock that paces the shots, which is why some tests run a few frames before they
 * pull the trigger.
 */
#include "support/field.hpp"

#include <set>

namespace murk {
namespace {

const FieldSetup on_windows{};
// This setup changes only the device, while the next also changes the player kind, so differences
// of the touch player can be told from those of the phone.
const FieldSetup on_phone{.device = Device::android};
const FieldSetup touch_player{.device = Device::android, .player = Kind::obj_play_pacifist};

// The muzzle is given relative to the aim: x runs forward along it and y to its right. The period
// is the number of frames between shots, and turns holds the rounded offsets from the aim that the
// projectiles may take. Tracers is how many pistoldrawing instances go with one shot.
struct Shot {
    FieldSetup setup;
    Gun gun;
    Kind projectile;
    Vec muzzle;
    double speed;
    int period;
    std::set<int> turns;
    int tracers = 0;
};

const Shot shots[]{
    {on_windows, Gun::pistol, Kind::obj_bullet_pistol, {60, -24}, 50, 14, {0}, 1},
    {on_windows, Gun::rifle, Kind::obj_bullet_assult, {65, -10}, 50, 8, {-3, 0, 3}, 1},
    {on_windows, Gun::flamethrower, Kind::flameobj, {60, -10}, 10, 1, {-5, 0, 5}},
    {on_windows,
     Gun::shotgun,
     Kind::obj_bullet_shot,
     {70, 10},
     100,
     40,
     {-12, -10, -6, -4, -3, -2, 0, 2, 3, 6, 10, 12}},
    {on_windows, Gun::ray, Kind::obj_bullet_ray, {75, 0}, 50, 20, {0}},
    {on_phone, Gun::ray, Kind::obj_bullet_ray, {75, 0}, 500, 20, {0}},
    {touch_player, Gun::pistol, Kind::obj_bullet_pistol, {60, -24}, 100, 20, {0}},
    {touch_player, Gun::rifle, Kind::obj_bullet_assult, {65, -10}, 100, 8, {-4, 0, 4}},
    {touch_player,
     Gun::shotgun,
     Kind::obj_bullet_shot,
     {70, 10},
     100,
     45,
     {-12, -10, -6, -3, 0, 2, 6, 10, 12}},
    {touch_player, Gun::ray, Kind::obj_bullet_ray, {75, 0}, 50, 20, {0}},
};

TEST(Guns, EachFiresItsOwnShotAtItsOwnRate) {
    // Only a Windows case satisfies the requirement for a gun; the phone and touch cases come on
    // top.
    expect_a_case_for_every_gun(shots, [](const Shot& shot, const GunRow& row) {
        return shot.gun == row.gun && shot.setup.device == Device::windows;
    });
    for (const Shot& shot : shots) {
        SCOPED_TRACE(testing::Message{} << shot.setup.player << " " << shot.setup.device << " "
                                        << shot.projectile);
        Field play{shot.setup};
        play.give(shot.gun, 50);
        play.fire_toward(Heading::up).run(9);

        std::set<int> turns;
        for (int round = 0; round < 40; ++round) {
            // Clearing the old projectiles and tracers makes the next sighting a new shot, and
            // makes the tracer count belong to that shot alone.
            play.destroy_all(shot.projectile).destroy_all(Kind::pistoldrawing);
            const int wait = play.run_until([&] { return play.exists(shot.projectile); });
            // The first wait starts at an arbitrary point of the clock, so only the waits from one
            // shot to the next are compared with the period.
            if (round > 0) {
                ASSERT_EQ(wait, shot.period);
            }
            ASSERT_EQ(play.count(Kind::pistoldrawing), shot.tracers);
            play.world().each(shot.projectile, [&](const Instance& projectile) {
                // With the aim straight up, forward is negative y and right is positive x. The
                // pistol's {60, -24} thus becomes {-24, -60}: 60 px above the centre and 24 px to
                // its left.
                EXPECT_THAT(projectile.position, is_near(Field::centre + Vec{shot.muzzle.y, -shot.muzzle.x}));
                EXPECT_EQ(projectile.speed, shot.speed);
                turns.insert(rounded(projectile.direction - Heading::up));
            });
        }
        // Compared as whole sets, so a turn that never came up in the 40 rounds fails just as an
        // unlisted one does.
        EXPECT_EQ(turns, shot.turns);
    }
}

TEST(Guns, EachFiresOnceMoreThanItsCounterAndGivesWayToThePistol) {
    // Counted is how much the gun itself adds to shotsfired from a counter of 3. The rifle reaches
    // 4, one more than its counter, while the flamethrower adds nothing there although it fires.
    const struct {
        Gun gun;
        Sound sound;
        int times_played;
        int counted;
    } cases[]{{Gun::rifle, Sound::m16shot, 2, 4},
              {Gun::flamethrower, Sound::sndflame, 2, 0},
              {Gun::shotgun, Sound::shotreload, 4, 4},
              {Gun::ray, Sound::raygunsnd, 4, 4}};
    expect_a_case_for_every_gun(cases, by_its_gun, has_a_magazine);
    for (const auto& [gun, sound, times_played, counted] : cases) {
        SCOPED_TRACE(testing::Message{} << "the gun that fires " << row_of(gun).rules.projectile);
        Field play;
        play.give(gun, 3);
        play.run(9); // To the first tick, from which the clock keeps this gun's time.
        play.fire_toward(Heading::right);
        play.run_until([&] { return play.state().gun == Gun::pistol; });
        // The pistol may already have fired by the time the wait ends, so its shots, known by
        // their sound, are taken off the total.
        EXPECT_EQ(play.state().shotsfired - play.times_played(Sound::s_pistolshot), counted);
        EXPECT_EQ(play.times_played(sound), times_played);

        // A long run with the trigger still held shows that the counter stops at 0 and does not go
        // below it, and that no loop is left playing.
        play.run(200);
        EXPECT_EQ(*ammunition_of(play.state(), gun), 0);
        EXPECT_FALSE(play.host.audio.is_playing(sound));
    }
}

// Another gun's loop may be playing: nothing that this gun does, not even running dry, may cut it.
TEST(Guns, EachStartsAndStopsOnlyItsOwnSounds) {
    const struct {
        Gun gun;
        std::set<Sound> sounds;
    } cases[]{{Gun::rifle, {Sound::m16shot}},
              {Gun::flamethrower, {Sound::sndflame}},
              {Gun::shotgun, {Sound::shotgunshot, Sound::shotreload}},
              {Gun::ray, {Sound::raygunsnd}}};
    expect_a_case_for_every_gun(cases, by_its_gun, has_a_magazine);
    for (const auto& [gun, sounds] : cases) {
        SCOPED_TRACE(testing::Message{} << "the gun that fires " << row_of(gun).rules.projectile);
        Field play;
        play.give(gun, 3);
        play.fire_toward(Heading::right);
        std::set<Sound> touched;
        // The condition doubles as a probe: the audio lists only the calls of the last frame, so
        // they are gathered on each check. Gathering before the return also catches the calls of
        // the frame in which the gun runs dry.
        play.run_until([&] {
            for (const HeadlessAudio::Call& call : play.host.audio.calls_of_last_frame())
                touched.insert(call.sound);
            return play.state().gun == Gun::pistol;
        });
        // The pistol that takes over may fire at once, and its sound is not this gun's.
        touched.erase(Sound::s_pistolshot);
        EXPECT_EQ(touched, sounds);
    }
}

TEST(Guns, ALoopEndsWhenAnotherGunIsTakenUp) {
    Field play;
    play.give(Gun::rifle, 50);
    play.fire_toward(Heading::right).run();
    // Without this check the silence after the change of guns would prove nothing, as the loop
    // might never have started.
    EXPECT_TRUE(play.host.audio.is_playing(Sound::m16shot));
    play.take(Kind::objshotdrop).run();
    EXPECT_FALSE(play.host.audio.is_playing(Sound::m16shot));
}

TEST(Guns, ClickingIsNoFasterThanTheClock) {
    Field play;
    for (int click = 0; click < 70; ++click)
        play.click(Vec{1000, 400});
    // Of the 70 clicks, 59 must add no shot.
    EXPECT_EQ(play.state().shotsfired, 11);
}

TEST(Guns, ReleaseEndsTheLoopAndThePoseAtOnce) {
    Field play;
    play.give(Gun::rifle, 50);
    play.fire_toward(Heading::right).run();
    EXPECT_EQ(play.player().sprite, Sprite::spr_g_ass_s);
    EXPECT_TRUE(play.host.audio.is_playing(Sound::m16shot));
    // A single frame after the release has to be enough for both the sprite and the sound.
    play.release_at({}).run();
    EXPECT_EQ(play.player().sprite, Sprite::spr_g_ass);
    EXPECT_FALSE(play.host.audio.is_playing(Sound::m16shot));
}

// Each gun's row says which screens stop its loop as they come up; the others let it play on. The rifle's
// stops for all three, the flamethrower's burns on through the pause.
TEST(Guns, EachLoopIsStoppedByTheScreensThatItsRowNames) {
    const struct {
        Gun gun;
        Silencers silencers;
    } pinned[]{{Gun::rifle, {.pause = true, .death_screen = true, .notes = true}},
               {Gun::flamethrower, {.pause = false, .death_screen = true, .notes = true}}};
    expect_a_case_for_every_gun(pinned, by_its_gun,
                                [](const GunRow& row) { return row.rules.silenced_by.has_value(); });
    // The rows are pinned to literal values first, because the loop below takes its expectations
    // from those same rows and would follow a wrong flag without failing.
    for (const auto& [gun, silencers] : pinned) {
        const std::optional<Silencers>& row = row_of(gun).rules.silenced_by;
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ(row->pause, silencers.pause);
        EXPECT_EQ(row->death_screen, silencers.death_screen);
        EXPECT_EQ(row->notes, silencers.notes);
    }

    for (const GunRow& row : every_gun()) {
        const GunRules& rules = row.rules;
        if (!rules.silenced_by) continue;
        SCOPED_TRACE(testing::Message{} << "the gun that fires " << rules.projectile);
        // Gives a fresh game in which the gun's loop is already playing. Each screen needs its
        // own, since one that silenced the loop would leave nothing for the next to stop.
        const auto firing = [&] {
            Play play{{.firstpause = 1}, Room::PlayroomPC};
            play.state().gun = row.gun;
            // Enough rounds that the loop does not end by itself before the screen comes up.
            if (int* rounds = ammunition_of(play.state(), row.gun)) *rounds = 100;
            play.hold_at({1200, 480}).run(10);
            EXPECT_TRUE(play.host.audio.is_playing(rules.sound));
            return play;
        };
        Play paused = firing();
        paused.hold_at(paused.place_of(Kind::pause), 1).run(5);
        ASSERT_TRUE(paused.exists(Kind::pauseshow));
        // Playing must be the opposite of the flag: the rifle, with pause set, has to be silent,
        // and the flamethrower, without it, has to be heard.
        EXPECT_NE(paused.host.audio.is_playing(rules.sound), rules.silenced_by->pause) << "by the pause";

        Play dead = firing();
        dead.state().health = -30;
        dead.run(2);
        ASSERT_TRUE(dead.exists(Kind::youdiedshow));
        EXPECT_NE(dead.host.audio.is_playing(rules.sound), rules.silenced_by->death_screen) << "by death";

        Play tutorial{{}, Room::room_tut_finish};
        // The loop is started by hand, as this test fires no gun in the tutorial; only the step
        // into the note may stop it.
        tutorial.host.audio.loop(rules.sound);
        tutorial.enter(Room::freepower_note);
        ASSERT_TRUE(tutorial.exists(Kind::tut_next));
        EXPECT_NE(tutorial.host.audio.is_playing(rules.sound), rules.silenced_by->notes) << "by a note";
    }
}

TEST(Guns, TheShotgunKicksAndTakesItsShellAtThePump) {
    Field play;
    play.give(Gun::shotgun, 5);
    play.run(9); // To the first tick, from which the clock keeps this gun's time.
    play.fire_toward(Heading::right);
    EXPECT_EQ(play.run(2).host.controls.rumble_level, 0.6);
    EXPECT_EQ(play.count(Kind::pist_flare), 2);

    // The shell leaves the counter 19 frames after the kick was seen, not with the shot, so
    // shotammo still reads 5 in between.
    EXPECT_EQ(play.run_until([&] { return play.state().shotammo == 4; }), 19);
}

TEST(Guns, ThePumpSparesAGunThatWasJustPickedUp) {
    Field play;
    play.give(Gun::shotgun, 5);
    // One shot is fired and the rifle is picked up before the pump has come round, so the pump
    // falls due with another gun in hand.
    play.click(Vec{1000, 400}).spawn(Kind::objakadrop, play.player().position);
    play.run(30);
    EXPECT_EQ(play.times_played(Sound::shotreload), 1);
    EXPECT_EQ(play.state().gun, Gun::rifle);
    // Taking the rifle has emptied the shotgun. The late pump still sounds, but it must neither
    // take a shell from 0 nor send the player back to the pistol.
    EXPECT_EQ(play.state().shotammo, 0);
}

TEST(Guns, ACounterPastItsCapFallsBackBelowIt) {
    const struct {
        Gun gun;
        int most;
        int after;
    } cases[]{
        {Gun::rifle, 176, 175}, {Gun::flamethrower, 650, 640}, {Gun::shotgun, 63, 62}, {Gun::ray, 50, 49}};
    expect_a_case_for_every_gun(cases, by_its_gun, has_a_magazine);
    // One Field serves all cases, because give sets both the gun and its counter afresh and only
    // that counter is read.
    Field play;
    for (const auto& [gun, most, after] : cases) {
        SCOPED_TRACE(testing::Message{} << "the gun that fires " << row_of(gun).rules.projectile);
        // The cap is inclusive: the shotgun keeps 63, while 64 falls to 62, below the cap rather
        // than onto it.
        play.give(gun, most);
        EXPECT_EQ(*ammunition_of(play.run().state(), gun), most);
        play.give(gun, most + 1);
        EXPECT_EQ(*ammunition_of(play.run().state(), gun), after);
    }
}

} // namespace
} // namespace murk
