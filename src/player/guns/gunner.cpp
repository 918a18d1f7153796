/*
 * Works the gun that a figure holds, from the trigger to the spent casing. Each call of work_gun
 * first deals with a dry gun and a leftover sound loop, then places the muzzle, then shows the
 * idle pose or fires. Alarms do what comes later: they let the gun fire again, work the pump and
 * bring back the idle pose. The gun in hand and its rounds live in state(), not in the figure.
 */
#include "player/guns/gunner.hpp"

#include "player/ammunition.hpp"
#include "player/guns/point_blank.hpp"

namespace murk {
namespace {

constexpr int first_tick = 10;
constexpr double tracer_speed = 200;

constexpr int pump_delay = 20;
constexpr int pump_frames = 8;
constexpr double pump_casing_distance = 40;

} // namespace

void Gunner::on_create() {
    empty_all_guns_but(state(), Gun::none);
    show(state().gun == Gun::none ? Sprite::spr_g_none : gun_in_hand().idle_pose, 0, 0);
    arm(fire_clock, first_tick);
}

void Gunner::on_alarm(int alarm) {
    // Comes before the check for no gun, so a pump once begun is finished even if the gun has
    // changed since.
    if (alarm == pump) return work_pump();
    if (state().gun == Gun::none) return;

    if (alarm == fire_clock) {
        // The clock runs on by itself, and firing does not restart it: after a shot 3 frames
        // before a tick, the next may follow in 3 frames, not a full period.
        arm(fire_clock, gun_in_hand().period);
        shotab_ = true;
    } else if (alarm == pose_reset) {
        if (state().gun == Gun::pistol) empty_all_guns_but(state(), Gun::pistol);
        show(gun_in_hand().idle_pose, 0, 0);
    }
}

void Gunner::work_gun(double aim) {
    fall_back_if_dry();
    stop_loop_unless_firing();
    if (state().gun == Gun::none) return;

    const GunRules& gun = gun_in_hand();
    // Kept in a field because work_pump needs it too, in a later alarm.
    to_muzzle_ = turned(gun.muzzle, angle);
    if (!state().anamove)
        sprite = gun.idle_pose;
    else if (shotab_)
        fire(gun, aim);
}

void Gunner::take_gun(Gun gun, Instance& drop) {
    empty_all_guns_but(state(), gun);
    drop.destroy();
    state().gun = gun;
    arm(pose_reset, 1);
}

/// A gun is dry only below 0, so it has one shot more than its counter shows.
void Gunner::fall_back_if_dry() {
    for (const GunRow& row : every_gun()) {
        // With 1 on the counter, two shots bring it to 0 and then to -1, and the next call changes
        // to the pistol. A gun without a counter never runs dry.
        if (const int* rounds = ammunition_of(state(), row.gun); rounds == nullptr || *rounds >= 0) continue;
        state().gun = Gun::pistol;
        arm(pose_reset, 1);
    }
}

/// Only the loop that this figure started, and only once the gun in hand no longer keeps it going: another
/// gun may share its sound.
void Gunner::stop_loop_unless_firing() {
    if (!loop_) return;
    const int* rounds = ammunition_of(state(), state().gun);
    const bool is_kept_going = state().gun != Gun::none && gun_in_hand().sound == *loop_ && state().anamove &&
                               (rounds == nullptr || *rounds > 0);
    if (!is_kept_going) audio().stop(*std::exchange(loop_, std::nullopt));
}

void Gunner::fire(const GunRules& gun, double aim) {
    report(gun);
    sprite = gun.firing_pose;
    arm(pose_reset, gun.pose_frames);

    for (const Spread spread : gun.spreads) {
        // Drawn once for each spread, so that a tracer flies the same way as its shot.
        const double heading = aim + random().pick(spread);
        Instance& shot = launch(gun.projectile, heading, on_windows() ? gun.speed : gun.speed_on_phones);
        World::as<PointBlank>(shot).fire_from(position);
        if (gun.has_tracer) launch(Kind::pistoldrawing, heading, tracer_speed);
    }
    if (gun.casing_distance > 0) eject_casing(gun.casing_distance);
    if (gun.flash)
        for (const double turn : gun.flash->turns)
            spawn(gun.flash->kind, position + to_muzzle_).angle = aim + turn;

    // A pump gun pays in work_pump instead. The others pay one round for the whole volley, however
    // many spreads it has.
    if (gun.action == GunRules::Action::pump)
        arm(pump, pump_delay);
    else if (int* rounds = ammunition_of(state(), state().gun))
        --*rounds;

    // A stream keeps shotab_ set, so it fires on every call while anamove holds.
    if (gun.action != GunRules::Action::stream) {
        ++state().shotsfired;
        shotab_ = false;
    }
}

void Gunner::report(const GunRules& gun) {
    // A loop that already sounds is left alone, so loop_ names only a loop started here.
    if (gun.report != GunRules::Report::every_shot && audio().is_playing(gun.sound)) return;
    if (gun.report == GunRules::Report::looping) {
        world().loop_in_room(gun.sound);
        loop_ = gun.sound;
    } else {
        play(gun.sound);
    }
}

Instance& Gunner::launch(Kind projectile, double heading, double pixels_per_frame) {
    Instance& shot = spawn(projectile, position + to_muzzle_);
    shot.move(heading, pixels_per_frame);
    return shot;
}

void Gunner::eject_casing(double distance) {
    // The distance counts from the figure's position; to_muzzle_ gives only the direction.
    spawn(Kind::bulletcase, position + along(direction_of(to_muzzle_), distance));
}

void Gunner::work_pump() {
    show(Sprite::spr_g_shot_r, 0, 0.5);
    // After a change of gun there are no shells, and one less would throw the new gun away as dry.
    if (state().gun == Gun::shotgun) --state().shotammo;
    eject_casing(pump_casing_distance);
    eject_casing(pump_casing_distance);
    play(Sound::shotreload);
    arm(pose_reset, pump_frames);
}

} // namespace murk
