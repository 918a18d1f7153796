#pragma once

#include "player/guns/arsenal.hpp"
#include "shell/object.hpp"

namespace murk {

/// A figure that carries the gun in hand: its poses, its fire clock and its shots.
class Gunner : public Object {
protected:
    /// A derived class has the alarms from `first_free_alarm` on.
    enum Alarm { fire_clock, pump, pose_reset, first_free_alarm };

    explicit Gunner(const Arsenal& arsenal) : arsenal_{arsenal} {}

    /// Starts with whatever gun is in hand, and no ammunition.
    void on_create() override;
    void on_alarm(int alarm) override;

    /// For the end step. The shots fly toward `aim`; the muzzle lies where the figure's own angle puts it.
    void work_gun(double aim);
    /// The drop's end pays the ammunition.
    void take_gun(Gun gun, Instance& drop);

private:
    [[nodiscard]] const GunRules& gun_in_hand() const { return arsenal_[state().gun]; }

    void fall_back_if_dry();
    void stop_loop_unless_firing();
    void fire(const GunRules& gun, double aim);
    void report(const GunRules& gun);
    Instance& launch(Kind projectile, double heading, double pixels_per_frame);
    void eject_casing(double distance);
    void work_pump();

    const Arsenal& arsenal_;
    Vec to_muzzle_;
    bool shotab_ = true;        ///< The gun may fire.
    std::optional<Sound> loop_; ///< The report that it keeps looping, if any.
};

} // namespace murk
