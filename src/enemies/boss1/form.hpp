#pragma once

#include "player/guns/victim.hpp"

// Boss 1 is one instance that changes kind as it goes round its cycle:
//
//   walk -> throw -> stand -> run -> pickup -> walk
//                      `---> hurt ---^   (when its own mace comes back at it)

namespace murk::boss1 {

/// A form that the player's weapons can hurt.
class Form : public Victim {
public:
    /// `also` is what the form touches besides the weapons.
    [[nodiscard]] static Traits traits(Kind form, Sprite picture, std::vector<Kind> also = {});

protected:
    /// After each hit but an explosion's. With 0 frames, the hit ends an earlier stun.
    virtual void on_stun(int /*frames*/) {}

private:
    /// The boss's own health, which its fights change.
    void lose(const Hurt& hurt) override;
    void on_hit(const Hurt& hurt) override;
};

/// Turns a form that is done with its mace into one that hunts the player and soon throws again.
void resume_walking(Instance& form);

} // namespace murk::boss1
