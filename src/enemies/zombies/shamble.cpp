/*
 * Gives figures their random step and groan timing, the groan itself and a clumsy turn toward the
 * player.
 */
#include "enemies/zombies/shamble.hpp"

namespace murk {

double frames_to_next_step(Random& random) {
    return random.real(3, 6);
}

int frames_to_next_groan(Random& random) {
    return random.whole(70, 150);
}

void groan(const Object& who, const Groans& groans) {
    if (who.random().one_in(7)) who.play(who.random().pick(groans));
}

void turn_toward_player(Object& who) {
    constexpr double widest_turn = 5;
    const Vec player{who.state().Player_x, who.state().Player_y};
    const double turn = turn_between(who.angle, direction_of(player - who.position));
    // With 90 to go the turn is 0.5 to 15; with 2 to go it may reach 6.
    who.angle += who.random().real(0.1, 3) * std::clamp(turn, -widest_turn, widest_turn);
}

} // namespace murk
