#pragma once

#include "player/body.hpp"
#include "player/guns/hurt.hpp"

namespace murk {

/// What the shots hurt. Each takes a hit in the same steps, from its row, and adds only what is its own.
class Victim : public Body {
protected:
    /// Takes the hit of a shot whose row it feels.
    void on_touch(Instance& shot) override;
    /// Health, score, stains, the shot's end, and a clang, as the row says; then `on_hit`.
    void take(const Hurt& hurt, Instance& shot);

private:
    /// By default its own health, as the damage stat multiplies the row's damage.
    virtual void lose(const Hurt& hurt);
    /// What else the victim does about a hit: how it flinches, and what it throws off.
    virtual void on_hit(const Hurt& /*hurt*/) {}
};

} // namespace murk
