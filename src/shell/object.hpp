/*
 * Gives every kind's class short names for what it would otherwise reach through the world: state,
 * ports, input, spawning and sound. It keeps no data of its own, so two objects that read or
 * change the state deal with the same one. Changes to it last in memory only, until writevars
 * hands them to the save file.
 */
#pragma once

#include "catalog/depth.hpp"
#include "catalog/font.hpp"
#include "catalog/kind.hpp"
#include "catalog/room.hpp"
#include "catalog/sound.hpp"
#include "catalog/sprite.hpp"
#include "platform/frame/handle.hpp"
#include "shell/game.hpp"

namespace murk {

/// An instance of this game: the base of every kind's class, with the game's everyday words.
class Object : public Instance {
public:
    // Const, yet it gives a state that can be changed, because the state belongs to the game and
    // not to this object.
    [[nodiscard]] State& state() const { return world().game().state; }
    // Overwrites the saved values in the shared state, so a change that was not passed to
    // writevars first is lost.
    void readvars();
    void writevars();
    [[nodiscard]] std::string setting(const ServiceSetting& which) const {
        return world().game().settings[which];
    }

    [[nodiscard]] const Ports& ports() const { return world().ports(); }
    [[nodiscard]] Device device() const { return ports().device; }
    [[nodiscard]] bool on_windows() const { return device() == Device::windows; }
    [[nodiscard]] const Input& input() const { return world().input; }
    [[nodiscard]] Random& random() const { return world().random; }
    [[nodiscard]] Room room() const { return world().room(); }
    void go_to(Room next) { world().go_to(next); }

    // The new instance is returned, so the caller can set it up further or keep a Handle to it.
    Instance& spawn(Kind kind, Vec at) { return world().spawn({kind, at}); }
    /// At its own position.
    Instance& spawn(Kind kind) { return spawn(kind, position); }
    [[nodiscard]] int count(Kind kind) const { return world().count(kind); }
    [[nodiscard]] bool exists(Kind kind) const { return count(kind) > 0; }
    /// The one instance that the room must hold.
    template <class Class = Instance>
    [[nodiscard]] Class& the(Kind kind) const {
        return World::as<Class>(world().the(kind));
    }
    // Name a Class when the visitor needs members that Instance lacks; otherwise it is handed
    // plain instances.
    template <class Class = Instance, class Visit>
    void each(Kind kind, Visit visit) const {
        world().each<Class>(kind, visit);
    }
    void destroy_all(Kind kind);
    void destroy_all(std::initializer_list<Kind> kinds);
    void arm_all(Kind kind, int alarm, double frames);

    [[nodiscard]] Audio& audio() const { return ports().audio; }
    void play(Sound sound, int priority = Audio::normal_priority) const { audio().play(sound, priority); }
    void rumble(double level) const { world().rumble(level); }

    /// The mouse, or the first finger, is on its mask.
    [[nodiscard]] bool is_under_pointer() const { return shape().contains(world().pointer()); }
};

} // namespace murk
