// The order of a frame.

#include "platform/frame/world.hpp"

#include <utility>

namespace murk {
namespace {

// The index must be below 8: a higher bit would be lost in the cast, and opting out would have no
// effect.
template <class Event>
constexpr std::uint8_t bit(Event event) {
    return static_cast<std::uint8_t>(1U << index_of(event));
}

} // namespace

void World::opt_out(Kind kind, Event event) {
    ignored_events_[index_of(kind)] |= bit(event);
}

// Calls the handler on each live instance that existed when the phase began, and stops as soon as
// the room is to be left. It walks by index because a handler may add entries and move the list.
// The number is kept in a local since a handler can start a phase within this one, for instance
// through `raise_health_exhausted`, and so advance `phase_`.
template <class Handler>
void World::run_phase(Handler handler, std::optional<Event> event) {
    const auto phase = ++phase_;
    // Without an event the bit is 0, so no kind can opt out of that phase.
    const auto event_bit = event ? bit(*event) : std::uint8_t{0};
    const auto& entries = population_.entries();
    for (std::size_t index = 0, end = entries.size(); index < end && !is_leaving_room(); ++index) {
        if ((ignored_events_[index_of(entries[index].kind)] & event_bit) != 0) continue;
        Instance& instance = *entries[index].instance;
        if (instance.is_live() && instance.birth_phase_ != phase) handler(instance);
    }
}

void World::tick() {
    if (has_ended_) return;
    ++frames_begun_;
    std::vector<InputEvent> events;
    ports_.controls.poll(events);
    input.begin_frame(events);
    for (ReplySource* source :
         std::initializer_list<ReplySource*>{&ports_.http, &ports_.games_service, &ports_.ads})
        source->collect(replies_);

    // A new room runs a whole frame before it is drawn.
    do {
        // The request must be cleared first: while it stands, `run_phase` visits nobody, and
        // neither `on_room_end` nor `on_room_start` would run.
        if (const auto next = std::exchange(next_room_, std::nullopt)) {
            leave_room();
            enter_room(*next);
        }
        // If an event asks for another room, the loop goes round again, so several rooms may pass
        // in one tick and only the last is drawn.
        run_events();
    } while (next_room_ && !has_ended_);

    draw();
    // Swept only after events and drawing, because `due_`, the touch pairs and the layers hold
    // plain pointers to instances that may be destroyed meanwhile.
    population_.sweep();
    prepare_for_crowds();
    ports_.controls.rumble(has_ended_ ? 0 : rumble_);
    ports_.audio.advance(1.0 / frames_per_second);
}

/// Once, when a room first gets busy: the menus never need this memory.
void World::prepare_for_crowds() {
    constexpr std::size_t busy = 1000;
    // The floor's marks are most of a crowded room, and they are drawn but are no instances.
    constexpr std::size_t instances_in_a_crowd = 10'000;
    constexpr std::size_t pictures_in_a_crowd = 20'000;
    // Instances and marks count together: 300 of one and 700 of the other suffice.
    if (is_prepared_for_crowds_ || population_.entries().size() + marks_.size() < busy) return;
    is_prepared_for_crowds_ = true;
    population_.reserve(instances_in_a_crowd);
    canvas_.reserve(pictures_in_a_crowd);
}

void World::leave_room() {
    // Must come before the clearing, while the instances can still react.
    run_phase([](Instance& instance) { instance.on_room_end(); });
    population_.clear();
    marks_.clear();
    is_frozen_ = false;
    for (const Sound sound : std::exchange(room_loops_, {}))
        ports_.audio.stop(sound);
    rumble(0);
}

void World::enter_room(Room room) {
    // Set before anything is spawned, as `layout()` reads it.
    room_ = room;
    view_corner_ = {};
    input.forget_presses();
    for (const Placement& placement : layout().placements)
        spawn(placement);
    // Everything placed exists by now, whereas `on_create` finds only what was placed before it.
    run_phase([](Instance& instance) { instance.on_room_start(); });
}

void World::run_events() {
    deliver_replies();
    run_phase([](Instance& instance) { instance.on_begin_step(); }, Event::begin_step);
    if (!is_frozen_) marks_.advance();
    run_alarms();
    run_phase([](Instance& instance) { instance.on_input(); }, Event::input);
    run_phase([](Instance& instance) { instance.on_step(); }, Event::step);
    // Everyone moves after all step handlers have run, so those see the old positions and the
    // touches see the new ones.
    run_phase([](Instance& instance) { instance.apply_motion(); });
    run_touches();
    run_phase(
        [this](Instance& instance) {
            // This is no single notice: the handler runs in every frame that the instance spends
            // outside.
            if (!instance.is_well_within(view()) && !instance.bounds().overlaps(view()))
                instance.on_outside_view();
        },
        Event::outside_view);
    run_phase([](Instance& instance) { instance.on_end_step(); }, Event::end_step);
    run_phase([](Instance& instance) { instance.animate(); });
}

// Each reply gets a phase of its own. If the room is left during the second of three, the first
// two are erased and the third waits for the next room.
void World::deliver_replies() {
    auto next = replies_.begin();
    for (; next != replies_.end() && !is_leaving_room(); ++next)
        run_phase([&](Instance& instance) { instance.on_reply(*next); }, Event::reply);
    replies_.erase(replies_.begin(), next);
}

void World::run_alarms() {
    // All count down before any fires, so that an alarm which another one arms runs its full time.
    due_.clear();
    run_phase([this](Instance& instance) {
        if (instance.alarms_.count_down()) due_.push_back(&instance);
    });
    for (Instance* instance : due_)
        instance->fire_due_alarms();
}

void World::run_touches() {
    ++phase_;
    // The pairs are collected before any handler runs, so what a handler spawns can touch nothing
    // until the next frame.
    for (const auto& pair : touches_.candidates(population_)) {
        if (is_leaving_room()) return;
        Touches::resolve(pair);
    }
}

// Runs at once, inside the event that raises it, not at the end of the frame.
void World::raise_health_exhausted() {
    run_phase([](Instance& instance) { instance.on_health_exhausted(); });
}

World::Layer& World::layer_at(Depth depth) {
    // Layers are sorted by falling depth: 7 goes between 10 and 5. Inserting may move the list, so
    // a `Layer` pointer from an earlier call must not be used after this one.
    auto layer = std::ranges::lower_bound(layers_, depth, std::greater{}, &Layer::depth);
    if (layer == layers_.end() || layer->depth != depth) layer = layers_.insert(layer, {depth, {}});
    return *layer;
}

void World::draw() {
    for (auto& layer : layers_)
        layer.instances.clear();
    // An instance mostly lies at the depth of the one before.
    Layer* last = nullptr;
    for (const auto& entry : population_.entries()) {
        Instance& instance = *entry.instance;
        if (!instance.is_live() || !instance.visible) continue;
        if (last == nullptr || last->depth != instance.depth) last = &layer_at(instance.depth);
        last->instances.push_back(&instance);
    }
    // Marks may lie at a depth without instances; they need a layer there, since the loop below
    // walks only the layers.
    if (!is_frozen_) marks_.each_depth([this](Depth depth) { layer_at(depth); });

    canvas_.begin_frame(view());
    canvas_.sprite({layout().backdrop});
    for (const auto& layer : layers_) {
        if (content_.soft_layers.hold(layer.depth))
            canvas_.begin_soft_band(content_.soft_layers.resolution);
        else
            canvas_.end_soft_band();
        // The marks lie beneath the instances of their depth.
        if (!is_frozen_) marks_.draw(layer.depth, canvas_);
        for (Instance* instance : layer.instances)
            instance->on_draw(canvas_);
    }
    // Closes the band if the frontmost layer was a soft one.
    canvas_.end_soft_band();
}

} // namespace murk
