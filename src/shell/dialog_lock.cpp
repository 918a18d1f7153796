/*
 * Frees the dialog lock through an object in the room, as it is made and again when its alarm
 * runs.
 */
#include "shell/dialog_lock.hpp"

#include "shell/object.hpp"

namespace murk {
namespace {

enum Alarm { release };

class LockReleaser final : public Object {
    void on_create() override { state().questionask.free(); }
    void on_alarm(int /*release*/) override { state().questionask.free(); }
};

} // namespace

// Constant because it only arms alarms; the lock changes later, in on_alarm.
void DialogLock::free_soon(World& world) const {
    constexpr int lock_release_delay = 30;
    world.each(Kind::buttonreset, [](Instance& releaser) { releaser.arm(release, lock_release_delay); });
}

void add_lock_releaser(Kinds& kinds) {
    kinds.add<LockReleaser>(Kind::buttonreset, {});
}

} // namespace murk
