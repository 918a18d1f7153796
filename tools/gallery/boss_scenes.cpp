/*
 * Plays the two boss fights and photographs their phases in the order in which they come up. A
 * scene waits for an object of a given kind and then lets some frames pass, so its timing hangs on
 * the fight itself and not on a total frame count. Between the waits, the player, the boss or its
 * health is moved to bring on the next phase. Each fight is one continuous run, so every step
 * depends on those before it.
 */
#include "gallery/scenes.hpp"
#include "harness/boss_fight.hpp"

namespace murk {
namespace {

// A picture to take `frames_later` frames after an object of the `awaited` kind is there.
struct Moment {
    const char* name;
    Kind awaited;
    int frames_later;
};

void shoot_moments(Gallery& gallery, BossFight& fight, std::initializer_list<Moment> moments) {
    fight.destroy_all(Kind::tut_pausearrow);
    // The moments share one fight and are awaited in turn, so they must be listed in the order in
    // which the fight reaches them.
    for (const Moment& moment : moments) {
        fight.endure_until(moment.awaited);
        gallery.shoot(moment.name, fight.endure(moment.frames_later));
    }
}

void stage_boss1(Gallery& gallery) {
    BossFight fight{Mode::no_escape};
    fight.stand_at({1400, 650});
    shoot_moments(gallery, fight, {{"boss1-walk", Kind::obj_Boss, 220}});

    // The throw has to begin before the boss is moved, since the new position is meant for that
    // phase and not for the walk before it.
    fight.stand_at({250, 720}).endure_until(Kind::obj_Boss_throw);
    fight.boss()->position = {1000, 300};
    shoot_moments(gallery, fight,
                  {{"boss1-throw", Kind::obj_Boss_throw, 14},
                   {"boss1-mace", Kind::obj_mace, 22},
                   {"boss1-stand", Kind::obj_Boss_stand, 60}});
    // The player crosses from x 250 to x 1500, which gives the run a long way to go.
    fight.stand_at({1500, 720});
    shoot_moments(gallery, fight,
                  {{"boss1-run", Kind::obj_Boss_run, 30},
                   {"boss1-crash", Kind::obj_Boss_pickup, 6},
                   {"boss1-pickup", Kind::obj_Boss_pickup, 120}});

    fight.endure_until(Kind::obj_Boss_throw);
    // The boss is put at x 450 and turned left, away from the player, who still stands at x 1500.
    fight.boss()->position = {450, 371};
    fight.boss()->angle = Heading::left;
    shoot_moments(gallery, fight,
                  {{"boss1-hurt", Kind::obj_Boss_hurt, 3}, {"boss1-wounded", Kind::obj_Boss, 60}});
    // The fight is cut short by emptying the health directly; the picture then waits for the first
    // death object.
    fight.state().boss1health = 0;
    shoot_moments(gallery, fight, {{"boss1-death", Kind::bdead_1, 12}});
}

void stage_boss2(Gallery& gallery) {
    BossFight fight{Mode::cornered};
    // The boss is reached through a pointer, so 190 frames have to pass first for it to be there.
    fight.stand_at({700, 500}).endure(190).boss()->position = {1050, 420};
    shoot_moments(gallery, fight, {{"boss2-chase", Kind::obj_Boss2, 9}});
    fight.endure_until(Kind::Boss2_shooting2);
    fight.stand_at({1450, 650});
    shoot_moments(gallery, fight, {{"boss2-burst", Kind::boss2_flare, 31}});

    // The lowered health and the player's move to the left edge come before the wait for the walk
    // to the corner; the later phases follow on from it in the same fight.
    fight.stand_at({120, 650}).state().boss2health = 55;
    shoot_moments(gallery, fight,
                  {{"boss2-to-corner", Kind::Boss2_tocorner, 10},
                   {"boss2-corner-sweep", Kind::Boss2_shooting, 50},
                   {"boss2-to-middle", Kind::Boss2_tomiddle, 40},
                   {"boss2-spin", Kind::obj_Boss2_bash, 140},
                   {"boss2-slam", Kind::obj_smokecloud_l, 8}});
    fight.state().boss2health = 0;
    shoot_moments(gallery, fight, {{"boss2-death", Kind::b2dead_1, 12}});
}

} // namespace

void stage_boss_scenes(Gallery& gallery) {
    stage_boss1(gallery);
    stage_boss2(gallery);
}

} // namespace murk
