/*
 * Builds the bare arena that combat tests play in, and gives them short ways to arm the player,
 * fire, land a shot and measure a step. The layout is put together first and handed to Play, and
 * the helpers then spawn into that world and run single frames.
 */
#include "support/field.hpp"

namespace murk {
namespace {

RoomLayout layout_of(const FieldSetup& setup) {
    RoomLayout room{arena_size};
    // The stick controls are there only on devices other than Windows.
    if (setup.device != Device::windows)
        room.add({{Kind::analogcontrol}, {Kind::analogcontrol2}, {Kind::object2}});
    room.add({{setup.player, Field::centre},
              {Kind::obj_bonecollection, Field::centre},
              {Kind::zombiemoveto, Field::top_marker},
              {Kind::zombiemoveto2, Field::side_marker},
              {Kind::zombiecoinshowing, {390, 10}}});
    return room.add(setup.more);
}

} // namespace

Field::Field(const FieldSetup& setup)
    : Play{setup.save, setup.room, {.device = setup.device, .layout = layout_of(setup)}}, player_{
                                                                                              setup.player} {}

void Field::give(Gun gun, int rounds) {
    state().gun = gun;
    // A gun without a counter gives null, and `rounds` is then ignored.
    if (int* counter = ammunition_of(state(), gun)) *counter = rounds;
}

Field& Field::take(Kind drop) {
    spawn(drop, player().position);
    run();
    return *this;
}

Play& Field::fire_toward(double heading) {
    // The point lies 80 units along the heading, from the player for the mouse or from the stick's
    // centre for a finger.
    return hold_at((host.device == Device::windows ? player().position : aim_stick) + along(heading, 80));
}

bool Field::hit(const Instance& victim, Kind shot) {
    const Handle handle{spawn(shot, victim.position - Vec{10, 0})};
    // Clears the sparks, so that only the ray itself can hit.
    if (shot == Kind::obj_bullet_ray) destroy_all(Kind::obj_raysparky);
    if (shot == Kind::obj_raysparky) handle.get()->angle = Heading::right;
    run();
    // A shot that its victim stopped is gone after the frame; one that flew on is removed below,
    // so that it cannot hit later.
    const bool was_stopped = handle.get() == nullptr;
    handle.destroy();
    return was_stopped;
}

Vec Field::step() {
    const Vec before = player().position;
    run();
    return player().position - before;
}

int Field::frames_until_gone(Kind kind) {
    return run_until([&] { return !exists(kind); });
}

} // namespace murk
