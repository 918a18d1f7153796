/*
 * Starts a run one level below the one asked for and plays on until some form of a boss exists;
 * the methods then arrange the fight around it. Only endure and endure_until refill the health, so
 * a plain run or run_until lets it fall.
 */
#include "harness/boss_fight.hpp"

namespace murk {

BossFight::BossFight(Mode mode, int level, const PlayOptions& options, const Saved& save)
    : Play{save, play_room(mode, options.device), options} {
    state().level = level - 1;
    run_until([this] { return boss() != nullptr; });
}

Instance* BossFight::boss() {
    // Looked up afresh at each call, because the boss goes from one kind to another. A form left
    // out of this list would make it look dead.
    for (const Kind form :
         {Kind::obj_Boss, Kind::obj_Boss_throw, Kind::obj_Boss_stand, Kind::obj_Boss_run, Kind::obj_Boss_hurt,
          Kind::obj_Boss_pickup, Kind::obj_Boss2, Kind::Boss2_shooting2, Kind::Boss2_tocorner,
          Kind::Boss2_shooting, Kind::Boss2_tomiddle, Kind::obj_Boss2_bash})
        if (Instance* found = world().find(form)) return found;
    return nullptr;
}

BossFight& BossFight::stand_at(Vec place) {
    the(Kind::objplay_weapon).position = place;
    return *this;
}

BossFight& BossFight::dismiss_escort() {
    for (const Kind kind : {Kind::boss_zombiegenerator, Kind::boss2_zombiegenerator, Kind::zombies,
                            Kind::totalscoreshow}) // It drops cans and nukes at random.
        destroy_all(kind);
    return *this;
}

BossFight& BossFight::endure(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        state().health = 100;
        run();
    }
    return *this;
}

int BossFight::endure_until(const std::function<bool()>& done, int most_frames) {
    return run_until(
        [&] {
            // Refilled before the test, so done finds 100 each time and cannot be used to wait for
            // a loss of health.
            state().health = 100;
            return done();
        },
        most_frames);
}

int BossFight::endure_until(Kind kind, int most_frames) {
    return endure_until([&] { return exists(kind); }, most_frames);
}

} // namespace murk
