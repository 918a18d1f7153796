#pragma once

namespace murk {

class Object;

/// What one frame within reach of the player does to it, before the health stat.
struct Harm {
    double reach; ///< The gap between the boxes.
    double damage;
    bool shakes = true; ///< Its nearness, within 50 pixels, keeps the hurt shake going.
};

/// Whatever hurts the player by its breed rather than by a rule of the player's own: each zombie.
class Menace {
public:
    Menace() = default;
    Menace(const Menace&) = delete;
    Menace& operator=(const Menace&) = delete;
    virtual ~Menace() = default;

    [[nodiscard]] virtual const Harm& harm() const = 0;
};

/// One frame's harm from whatever is near the player, with its blood and its shake.
void take_contact_damage(Object& player);

} // namespace murk
