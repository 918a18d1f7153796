/*
 * Runs the tutorial as a chain of lessons. An alarm opens a lesson by spawning its banner and
 * props; the early ones arm their successor by time, and from the doors on `on_step` watches for
 * the task to be done and arms the next alarm. Progress is read from the shared state and from
 * which kinds still exist, so the markers, targets, pickups and walkers need not know the
 * director.
 */
#include "tutorial/kinds.hpp"
#include "tutorial/sign.hpp"

namespace murk {
namespace {

/// Each gun's lesson takes more of them.
constexpr Vec target_places[]{{244, 575}, {244, 222},  {1445, 222}, {1445, 575}, {143, 375},
                              {375, 375}, {1346, 375}, {1545, 375}, {485, 535},  {1248, 540}};
constexpr Vec gun_place{850, 600};

struct Rank {
    int walkers;
    Vec place;
};

// Eleven walkers in all. A negative y puts each rank above the room, and the ranks start at
// different distances.
constexpr Rank horde[]{{3, {845, -500}}, {5, {845, -900}}, {3, {845, -700}}};

/// Leads through the shooting range: three banners by the clock, then six lessons that wait for the player.
class Director final : public Object {
    enum Alarm { controls, both_sticks, doors, pistol, rifle, flamethrower, power_ups, zombies, end };

    void on_create() override {
        // `level` is one more than the wave, so this stands for wave 0.
        state().level = 1;
        state().levelscore = 0;
        spawn(Kind::tut_tutorial);
        arm(controls, 100);
    }

    void on_alarm(int alarm) override {
        switch (static_cast<Alarm>(alarm)) {
        case controls:
            spawn(Kind::tut_control1);
            spawn(Kind::tut_control_r, {1377, 583});
            spawn(Kind::tut_control_l, {322, 583});
            if (on_windows()) spawn(Kind::obj_controller, {280, 805});
            // Fading is only asked for, so the old banner is still there for a while beside the
            // new one.
            ask_to_fade({Kind::tut_tutorial});
            arm(both_sticks, 250);
            break;
        case both_sticks:
            spawn(Kind::tut_control2);
            ask_to_fade({Kind::tut_control1});
            arm(doors, 180);
            break;
        // No alarm is armed here: the clock stops until both markers have been touched. Creating
        // the markers also sets `wentdoor` back to 0.
        case doors:
            spawn(Kind::tut_doors);
            spawn(Kind::tut_door_r, {1545, 375});
            spawn(Kind::tut_door_l, {143, 375});
            ask_to_fade({Kind::tut_control2, Kind::tut_control_r, Kind::tut_control_l});
            break;
        case pistol:
            spawn(Kind::tut_pistol);
            // The targets must appear in the same event as the banner, because a banner without
            // any targets counts as a finished lesson in `on_step`. The same holds for the next
            // two lessons.
            set_up_targets(4);
            ask_to_fade({Kind::tut_doors});
            break;
        // The previous banner needs no request from here on, since `move_on` has already made it.
        case rifle:
            spawn(Kind::tut_assault);
            spawn(Kind::aka_tutorial, gun_place);
            set_up_targets(8);
            break;
        case flamethrower:
            spawn(Kind::tut_flame);
            spawn(Kind::flame_tuttorial, gun_place);
            set_up_targets(10);
            break;
        case power_ups:
            spawn(Kind::tut_powerup);
            spawn(Kind::speed_tutorial, {150, 375});
            spawn(Kind::roids_tutorial, {1560, 375});
            break;
        case zombies:
            spawn(Kind::tut_zomb);
            release_horde();
            break;
        case end: go_to(Room::room_tut_finish); break;
        }
    }

    void on_step() override {
        // Also true before the first target is set up, so it means something only together with
        // the lesson's banner.
        const bool targets_broken = !exists(Kind::obj_target);
        const bool power_ups_taken = !exists(Kind::speed_tutorial) && !exists(Kind::roids_tutorial);

        // Does not use `move_on`, as the pistol alarm itself asks the door banner to fade.
        if (just_passed(doorwatch_, Kind::tut_doors, state().wentdoor == 2)) arm(pistol, 1);
        if (just_passed(pistolwatch_, Kind::tut_pistol, targets_broken)) move_on(Kind::tut_pistol, rifle, 1);
        if (just_passed(akawatch_, Kind::tut_assault, targets_broken))
            move_on(Kind::tut_assault, flamethrower, 1);
        if (just_passed(flamewatch_, Kind::tut_flame, targets_broken)) move_on(Kind::tut_flame, power_ups, 1);
        if (just_passed(powerwatch_, Kind::tut_powerup, power_ups_taken))
            move_on(Kind::tut_powerup, zombies, 60);
        if (just_passed(zombwatch_, Kind::tut_zomb, !exists(Kind::zombiewalker))) {
            play(Sound::a1);
            play(Sound::pickupsf);
            // The wait of 80 frames leaves time for the two sounds before the room changes.
            move_on(Kind::tut_zomb, end, 80);
        }
    }

    // The tutorial cannot be lost.
    void on_end_step() override {
        constexpr Vec refuge{845, 391};
        // Runs after the steps, so damage dealt in them is seen in the same frame. A health of 20,
        // for example, moves the player to the refuge and becomes 100 again.
        if (!below(state().health, 26)) return;
        the(Kind::objplay_weapon).position = refuge;
        state().health = 100;
        spawn(Kind::objroidsdrop, refuge);
    }

    /// True once only: a lesson's banner lingers while the next lesson begins.
    bool just_passed(bool& watch, Kind banner, bool task_is_done) const {
        // Suppose the pistol targets have just been broken: the rifle's task looks done as well,
        // but its banner does not exist yet, so only the pistol lesson passes. The watch then
        // keeps the fading pistol banner from arming the rifle alarm again.
        if (watch || !task_is_done || !exists(banner)) return false;
        watch = true;
        return true;
    }

    void move_on(Kind banner, Alarm next, int frames) {
        ask_to_fade({banner});
        arm(next, frames);
    }

    void ask_to_fade(std::initializer_list<Kind> signs) const {
        // The cast to Sign is by kind, so every kind listed must be registered with a class
        // derived from it.
        for (const Kind kind : signs)
            each<Sign>(kind, [](Sign& sign) { sign.fade = true; });
    }

    void set_up_targets(std::size_t targets) {
        // Takes the places from the front: 4 gives the first four, 10 all of them. More than the
        // table holds would be undefined behaviour.
        for (const Vec place : std::span{target_places}.first(targets))
            spawn(Kind::obj_target, place);
    }

    void release_horde() {
        for (const auto& [walkers, place] : horde)
            for (int walker = 0; walker < walkers; ++walker)
                spawn(Kind::zombiewalker, place);
    }

    // One for each lesson that waits for the player. They are never cleared, so a lesson passes
    // once in the life of a director.
    bool doorwatch_ = false;
    bool pistolwatch_ = false;
    bool akawatch_ = false;
    bool flamewatch_ = false;
    bool powerwatch_ = false;
    bool zombwatch_ = false;
};

} // namespace

void add_director(Kinds& kinds) {
    kinds.add<Director>(Kind::tutorial_text_maker, {});
}

} // namespace murk
