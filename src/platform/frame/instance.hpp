#pragma once

#include "platform/frame/alarms.hpp"
#include "platform/frame/path.hpp"
#include "platform/frame/shape.hpp"
#include "platform/ports/colour.hpp"
#include "platform/ports/draw_list.hpp"

#include <optional>

namespace murk {

class Canvas;
class World;
struct Reply;

/// Where an instance is, how it moves and how it looks: what a change of kind carries over.
struct Figure {
    Vec position;
    Vec previous_position; ///< At the start of this frame; its touches are met nearest to it first.
    double speed = 0;
    double direction = 0;
    double friction = 0;

    Sprite sprite = no_sprite; ///< It also gives the mask.
    Depth depth{};             ///< Greater lies further back.
    Colour tint{};
    bool visible = true;
    double frame = 0;
    double animation_speed = 1;
    Scale scale;
    double angle = 0;
    double alpha = 1;

    Vec start_position;
    std::optional<double> course{}; ///< The direction of its last step round obstacles.
};

/// How a mark on the floor ends: it lies as it is for a while, then fades away.
struct Fading {
    int lies = 0;        ///< Frames before it begins to fade.
    double fade = 0;     ///< Taken from its alpha each frame after that,
    double faintest = 0; ///< until it is fainter than this.
};

/// One thing in a room. A kind's class overrides the events that it reacts to.
class Instance : public Figure {
public:
    Instance() = default;
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;
    virtual ~Instance() = default;

    /// Its weight against another's where the two are pushed apart. It is not carried over by a change
    /// of kind: each kind weighs what it weighs.
    double mass = 1;

    [[nodiscard]] Kind kind() const { return kind_; }
    /// Of that kind, or of a kind in that family.
    [[nodiscard]] bool is(Kind kind_or_family) const;
    /// Neither removed nor frozen.
    [[nodiscard]] bool is_live() const { return life_ == Life::live; }
    [[nodiscard]] World& world() const { return *world_; }

    /// Runs `on_destroy` at once, and only once; by then the instance no longer counts as existing.
    /// Its members stay usable until the frame ends.
    void destroy();
    /// Runs `on_destroy`, then puts an instance of `kind` in its place, with the same Figure but for
    /// the new kind's sprite and depth, and no alarms. Handles follow. Returns the successor.
    Instance& change_into(Kind kind);
    /// Leaves its picture, as it is now, on the floor as a mark of its kind, and is removed without
    /// `on_destroy`. A mark costs next to nothing until it fades, but has no events of its own.
    void lay_down(const Fading& fading);

    /// Alarms are numbered 0 to 11. Arming one again restarts it.
    void arm(int alarm, double frames) { alarms_.set(alarm, frames); }

    void move(double heading, double pixels_per_frame);
    void move_toward(Vec goal, double pixels_per_frame) {
        move(direction_of(goal - position), pixels_per_frame);
    }
    /// Moves until an alarm of `frames` stops it, which is after `frames` - 1 moves.
    void glide(double heading, double pixels_per_frame, int frames);
    [[nodiscard]] Vec velocity() const { return along(direction, speed); }
    void set_velocity(Vec per_frame) { move(direction_of(per_frame), length(per_frame)); }
    /// While it is under way, a path takes the place of speed and direction.
    void follow(std::span<const Vec> path, double pixels_per_frame, PathEnd end);
    /// One step round the instances of `obstacle`, or else round all solid ones.
    void step_toward(Vec goal, double step_length, std::optional<Kind> obstacle = {});
    /// Once more than `margin` past one side of the room, it comes back as far out on the other.
    void wrap_horizontally(double margin);

    /// Shows a picture from one of its frames.
    void show(Sprite picture, double first_frame, double frames_per_frame);
    [[nodiscard]] const SpriteInfo& sprite_info() const;
    [[nodiscard]] Shape shape() const { return Shape::of(sprite_info(), position, scale, angle); }
    [[nodiscard]] Rect bounds() const { return shape().bounds(); }
    /// Its bounding box lies inside `area`, as is plain without working out its shape.
    [[nodiscard]] bool is_well_within(const Rect& area) const;
    [[nodiscard]] bool overlaps(const Instance& other) const { return shape().overlaps(other.shape()); }
    [[nodiscard]] bool overlaps(Kind kind) const;
    /// Between bounding boxes, to the nearest instance of the kind; infinite if there is none.
    [[nodiscard]] double gap_to(Kind kind) const;
    /// How `draw_self` shows it.
    [[nodiscard]] DrawSprite picture() const {
        return {sprite, position, static_cast<int>(frame + tolerance), scale, angle, tint, alpha};
    }
    void draw_self(Canvas& canvas) const;

private:
    friend class World;
    friend class Population;
    friend class Touches;
    template <class>
    friend class Handle;

    enum class Life : std::uint8_t { live, frozen, removed };
    enum class Event : std::uint8_t { reply, begin_step, input, step, outside_view, end_step };

    // The events, in the order of a frame. Those of every frame find out by running whether a kind
    // overrides them, and then spare it the call; being private, they cannot run by mistake.
    virtual void on_reply(const Reply& /*reply*/) { opt_out(Event::reply); }
    virtual void on_begin_step() { opt_out(Event::begin_step); }
    virtual void on_alarm(int /*alarm*/) {}
    /// Keys and pointer: ask `input()` and `world().pointer()`.
    virtual void on_input() { opt_out(Event::input); }
    virtual void on_step() { opt_out(Event::step); }
    /// Once a frame for each overlapping instance of the kinds in its Traits::touches.
    virtual void on_touch(Instance& /*other*/) {}
    virtual void on_outside_view() { opt_out(Event::outside_view); }
    virtual void on_end_step() { opt_out(Event::end_step); }
    virtual void on_animation_end() {}
    virtual void on_draw(Canvas& canvas) { draw_self(canvas); }

    virtual void on_create() {}
    /// Not at the end of the room.
    virtual void on_destroy() {}
    virtual void on_room_start() {}
    virtual void on_room_end() {}
    virtual void on_health_exhausted() {}

    void opt_out(Event event);
    void apply_motion();
    void animate();
    void fire_due_alarms();

    World* world_ = nullptr;
    std::uint64_t serial_ = 0;      ///< Rises in order of creation.
    std::uint64_t birth_phase_ = 0; ///< It takes part from the phase after this one.
    Kind kind_{};
    Life life_ = Life::live;
    Alarms alarms_;
    PathWalk path_;
};

} // namespace murk
