#pragma once

#include "harness/play.hpp"
#include "shell/mode.hpp"

namespace murk {

/// A real run, skipped ahead to the arrival of a boss. The player stands still and cannot die.
class BossFight : public Play {
public:
    explicit BossFight(Mode mode, int level = 6, const PlayOptions& options = {}, const Saved& save = {});

    /// The boss in its present form, if it lives.
    [[nodiscard]] Instance* boss();
    BossFight& stand_at(Vec place);
    /// Leaves the boss alone with the player.
    BossFight& dismiss_escort();

    BossFight& endure(int frames);
    /// These return the number of frames that it took, and throw if that is too many.
    int endure_until(const std::function<bool()>& done, int most_frames = 2000);
    int endure_until(Kind kind, int most_frames = 2000);
};

} // namespace murk
