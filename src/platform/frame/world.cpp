/*
 * Creates, replaces, finds and freezes the instances of the present room. Spawning and replacing
 * both go through `make`, which fills in everything an instance needs before its `on_create` runs.
 * Changing rooms is only a request here, which `tick` carries out.
 */
#include "platform/frame/world.hpp"

#include <stdexcept>

namespace murk {

// `content` is moved from, so the later members are built from `content_.kinds`; `content_` must
// stay declared before them.
World::World(Content content, const Ports& ports, Game* game)
    : random{ports.clock.fresh_seed()}, content_{std::move(content)}, ports_{ports}, game_{game},
      population_{content_.kinds}, marks_{content_.kinds}, touches_{content_.kinds},
      ignored_events_(content_.kinds.size()) {}

void World::restart_game() {
    ports_.audio.stop_all();
    go_to(Room{});
}

Rect World::view() const {
    return Rect::around(view_corner_ + room_size() / 2, room_size() / 2);
}

Vec World::pointer(int touch) const {
    // A place is a fraction of the view: 0.5 in a room 800 wide lies 400 from the corner.
    return view_corner_ + input.touch(touch).place * Scale{room_size().x, room_size().y};
}

InstancePool::Pointer World::make(Kind kind, const Figure& figure) {
    const Traits& traits = kinds().traits(kind);
    auto instance = population_.make(kind);
    // Copies the `Figure` part alone. In `replace` the earlier instance itself is passed, so the
    // successor takes over its figure but gets sprite and depth from its new kind.
    static_cast<Figure&>(*instance) = figure;
    instance->sprite = traits.sprite;
    instance->frame = 0;
    instance->depth = traits.depth;
    instance->visible = traits.visible;
    instance->world_ = this;
    instance->kind_ = kind;
    // `run_phase` compares this with its own number, so a newcomer sits out the phase it was born
    // in.
    instance->birth_phase_ = phase_;
    return instance;
}

Instance& World::spawn(const Placement& placement) {
    const Figure figure{.position = placement.at,
                        .previous_position = placement.at,
                        .scale = placement.scale,
                        .angle = placement.angle,
                        .start_position = placement.at};
    Instance& instance = population_.add(make(placement.kind, figure));
    // By now the instance belongs to the population, so its handler can already find it there.
    instance.on_create();
    return instance;
}

Instance& World::replace(Instance& earlier, Kind kind) {
    Instance& successor = population_.replace(earlier, make(kind, earlier));
    successor.on_create();
    return successor;
}

Instance* World::find(Kind kind) const {
    const auto& members = population_.members(kind);
    // Destroyed instances may stay listed until the sweep at the end of the frame.
    const auto found = std::ranges::find_if(members, &Instance::is_live);
    return found == members.end() ? nullptr : *found;
}

Instance& World::the(Kind kind) const {
    if (auto* instance = find(kind)) return *instance;
    throw std::logic_error{"the room holds no " + std::string{kinds().name(kind)}};
}

// The count is taken beforehand, so what gets appended during the destruction survives.
void World::destroy_everything() {
    // NOLINTNEXTLINE(modernize-loop-convert): what is destroyed may add entries, and so move the list.
    for (std::size_t index = 0, end = population_.entries().size(); index < end; ++index)
        if (Instance& instance = *population_.entries()[index].instance; instance.is_live())
            instance.destroy();
}

void World::freeze_all_but(const Instance& spared) {
    population_.freeze_all_but(spared);
    is_frozen_ = true;
    rumble(0);
}

void World::thaw_all() {
    population_.thaw_all();
    is_frozen_ = false;
}

void World::loop_in_room(Sound sound) {
    // Listed once however often it is asked for, as `leave_room` stops each entry.
    if (std::ranges::find(room_loops_, sound) == room_loops_.end()) room_loops_.push_back(sound);
    ports_.audio.loop(sound);
}

} // namespace murk
