#pragma once

#include "shell/object.hpp"

namespace murk {

/// A shot leaves the muzzle, well ahead of the shooter, yet what claws the shooter stands nearer than
/// that. So in its first frame a shot reaches from the shooter's centre to where that frame takes it.
class PointBlank {
public:
    virtual ~PointBlank() = default;

    /// For the gun, as it fires the shot.
    void fire_from(Vec shooter) { shooter_ = shooter; }

protected:
    /// For the first step, before the shot moves: for the touches, its mask becomes the stretch from
    /// the shooter to where it is going, and `beyond` that, as broad as its own mask; and it meets what it
    /// touches in order from the shooter.
    void reach_from_shooter(Instance& shot, double beyond = 0);
    /// After the touches, for a shot whose own look is not that of its flight: gives it back.
    void look_as_before(Instance& shot);

private:
    struct Look {
        Sprite sprite;
        Scale scale;
        double angle;
        Vec moved; ///< For the stretch to end `beyond` it.
    };

    std::optional<Vec> shooter_;
    std::optional<Look> look_;
};

} // namespace murk
