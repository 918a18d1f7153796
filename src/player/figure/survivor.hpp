#pragma once

#include "player/guns/gunner.hpp"

namespace murk {

/// What a touch does with one kind of drop, besides ending it: the drop's own end pays out.
struct Pickup {
    Kind drop;
    int score = 0;
    int luck = 0;                  ///< Up to this much more.
    std::span<const Room> rooms{}; ///< Where the score counts. Everywhere unless given.
};

/// What both kinds of player share: they walk along walls, and pick up what they touch.
class Survivor : public Gunner {
public:
    [[nodiscard]] static Traits traits(std::span<const Pickup> pickups);

protected:
    /// The four keys that walk.
    struct WalkKeys {
        Key up, left, down, right;
    };

    Survivor(const Arsenal& arsenal, std::span<const Pickup> pickups) : Gunner{arsenal}, pickups_{pickups} {}

    /// Moves at once, as far as the walls allow.
    void walk(Vec step) { position += allowed_part_of(step); }
    /// Each held key is a full step, so a diagonal is faster. Super speed doubles every pace.
    void walk_by(const WalkKeys& keys, double pace);
    /// Sets this frame's motion: while walk is held, at that pace, as far as the walls allow.
    void stride(double heading, double pace);
    [[nodiscard]] double boosted(double pace) const { return state().superspeed ? 2 * pace : pace; }

    void publish_position() const;
    [[nodiscard]] double aim_stick() const { return the(Kind::analogcontrol).angle; }
    [[nodiscard]] double walk_stick() const { return the(Kind::analogcontrol2).angle; }

private:
    void on_touch(Instance& other) override;
    void collect(const Pickup& pickup, Instance& drop);
    [[nodiscard]] Vec allowed_part_of(Vec step) const;

    std::span<const Pickup> pickups_;
};

} // namespace murk
