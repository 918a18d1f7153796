/*
 * Holds the longer helpers of Object, which pass between the shared state and the save file or act
 * on every instance of a kind.
 */
#include "shell/object.hpp"

namespace murk {

void Object::readvars() {
    // Assigns only the Saved part of the state, so whatever else State holds survives a reload.
    static_cast<Saved&>(state()) = world().game().save_file.load();
}

void Object::writevars() {
    world().game().save_file.save(state());
}

void Object::destroy_all(Kind kind) {
    each(kind, [](Instance& instance) { instance.destroy(); });
}

void Object::destroy_all(std::initializer_list<Kind> kinds) {
    for (const Kind kind : kinds)
        destroy_all(kind);
}

void Object::arm_all(Kind kind, int alarm, double frames) {
    each(kind, [&](Instance& instance) { instance.arm(alarm, frames); });
}

} // namespace murk
