#pragma once

#include "harness/play.hpp"

namespace murk {

enum class Hands : std::uint8_t { mouse_and_keys, gamepad, touch };

/// Plays a run or the shooting range through the input port alone, about as well as a fair player: it
/// keeps away from what hurts, fetches what lies about, and aims at the middle of the nearest foe.
class Autopilot {
public:
    Autopilot(Play& play, Hands hands);

    /// Decides, and works the controls for the next frame. Without a live player it lets go of them.
    void steer();
    void play_frame();
    /// Returns the number of frames that it took, and throws if that is too many.
    int play_until(const std::function<bool()>& done, int most_frames);
    /// Lets go of every control.
    void let_go();

    /// Where to walk instead of where it would like to, for as long as this is set.
    std::optional<Vec> errand;
    bool fetches_drops = true;

private:
    [[nodiscard]] Instance* nearest(std::span<const Kind> kinds, Vec to) const;
    [[nodiscard]] Instance* best_target(Vec player) const;
    [[nodiscard]] Vec destination(Vec player) const;
    [[nodiscard]] Vec best_step(Vec player) const;
    void work_controls(Vec step, std::optional<Vec> target);
    void work_stick(Kind stick, int touch, Vec way);

    Play& play_;
    Hands hands_;
    std::vector<Kind> loot_; ///< What it fetches.
};

} // namespace murk
