#pragma once

#include "platform/frame/canvas.hpp"
#include "platform/frame/content.hpp"
#include "platform/frame/input.hpp"
#include "platform/frame/marks.hpp"
#include "platform/frame/random.hpp"
#include "platform/frame/touches.hpp"
#include "platform/ports/ports.hpp"

namespace murk {

/// Whatever the instances share. The world only hands it to them.
class Game;

inline constexpr int frames_per_second = 60;

/// One room at a time, its instances, and the order of a frame.
class World {
public:
    World(Content content, const Ports& ports, Game* game);
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// Runs one frame and records its picture. The first call enters the first room.
    void tick();
    /// The frames that have begun since the world was made, this one among them.
    [[nodiscard]] std::uint64_t frames_begun() const { return frames_begun_; }
    [[nodiscard]] const DrawList& picture() const { return canvas_.list(); }
    [[nodiscard]] Screenshot take_screenshot() const { return std::make_shared<const DrawList>(picture()); }

    // A room changes when the present event ends.
    [[nodiscard]] Room room() const { return room_; }
    [[nodiscard]] Vec room_size() const { return layout().size; }
    void go_to(Room room) { next_room_ = room; }
    void go_to_next_room() { go_to(static_cast<Room>(index_of(room_) + 1)); }
    void restart_room() { go_to(room_); }
    void restart_game();
    void end_game() { has_ended_ = true; }
    [[nodiscard]] bool has_ended() const { return has_ended_; }
    [[nodiscard]] bool is_leaving_room() const { return next_room_ || has_ended_; }

    /// The view is as large as the room; shaking moves its corner.
    [[nodiscard]] Rect view() const;
    void move_view(Vec corner) { view_corner_ = corner; }
    /// Where a touch is, or last was, in the room. Touch 0 is also the mouse.
    [[nodiscard]] Vec pointer(int touch = 0) const;

    /// Runs the instance's `on_create` before it returns.
    Instance& spawn(const Placement& placement);

    // These take a kind or a family, and see only live instances.
    [[nodiscard]] int count(Kind kind) const { return population_.live_count(kind) + marks_.count(kind); }
    [[nodiscard]] Instance* find(Kind kind) const;
    /// Throws if there is none: the room is wrongly furnished.
    [[nodiscard]] Instance& the(Kind kind) const;
    /// Instances that `visit` creates are not visited.
    template <class Class = Instance, class Visit>
    void each(Kind kind, Visit visit) const {
        const auto& members = population_.members(kind);
        // NOLINTNEXTLINE(modernize-loop-convert): a visit may add members, and so move the list.
        for (std::size_t index = 0, end = members.size(); index < end; ++index)
            if (members[index]->is_live()) visit(as<Class>(*members[index]));
    }
    void destroy_everything();

    /// Frozen instances get no events, are not drawn or seen, and their alarms stand still; so do marks.
    void freeze_all_but(const Instance& spared);
    void thaw_all();
    void raise_health_exhausted();

    /// Loops a sound that, unless it is stopped sooner, ends with the room.
    void loop_in_room(Sound sound);
    /// The last level that is set in a frame holds. A freeze and the room's end switch it off.
    void rumble(double level) { rumble_ = level; }
    void reseed() { random = Random{ports_.clock.fresh_seed()}; }

    [[nodiscard]] Game& game() const { return *game_; }
    [[nodiscard]] const Ports& ports() const { return ports_; }
    [[nodiscard]] const Kinds& kinds() const { return content_.kinds; }
    [[nodiscard]] const Population& population() const { return population_; }
    [[nodiscard]] const Marks& marks() const { return marks_; }
    [[nodiscard]] const SpriteInfo& sprite_info(Sprite sprite) const {
        return content_.sprites[index_of(sprite)];
    }

    /// Throws if the instance is of another class.
    template <class Class>
    [[nodiscard]] static Class& as(Instance& instance) {
        return dynamic_cast<Class&>(instance);
    }

    Input input;
    Random random;

private:
    friend class Instance;
    using Event = Instance::Event;

    struct Layer {
        Depth depth;
        std::vector<Instance*> instances;
    };

    [[nodiscard]] const RoomLayout& layout() const { return content_.rooms[index_of(room_)]; }
    [[nodiscard]] InstancePool::Pointer make(Kind kind, const Figure& figure);
    Layer& layer_at(Depth depth);
    Instance& replace(Instance& earlier, Kind kind);
    void opt_out(Kind kind, Event event);

    template <class Handler>
    void run_phase(Handler handler, std::optional<Event> event = {});
    void leave_room();
    void enter_room(Room room);
    void run_events();
    void deliver_replies();
    void run_alarms();
    void run_touches();
    void draw();
    void prepare_for_crowds();

    Content content_;
    Ports ports_;
    Game* game_;
    Population population_;
    Marks marks_;
    Touches touches_;
    Canvas canvas_;

    Room room_{};
    std::optional<Room> next_room_ = Room{};
    bool has_ended_ = false;
    bool is_prepared_for_crowds_ = false;
    bool is_frozen_ = false;
    Vec view_corner_;
    double rumble_ = 0;
    std::uint64_t phase_ = 0;
    std::uint64_t frames_begun_ = 0;
    std::vector<std::uint8_t> ignored_events_; ///< A bit for each Event, by kind.
    std::vector<Reply> replies_;
    std::vector<Sound> room_loops_;
    std::vector<Instance*> due_;
    std::vector<Layer> layers_; ///< Back to front.
};

} // namespace murk
