#include "player/guns/victim.hpp"

namespace murk {

void Victim::on_touch(Instance& shot) {
    if (const Hurt* hurt = hurt_of(shot, *this, state().level); hurt && hurt->is_felt()) take(*hurt, shot);
}

void Victim::take(const Hurt& hurt, Instance& shot) {
    // The beam would otherwise clear a wave that is still above the room.
    constexpr double top_of_the_room = -5;
    if (!hurt.harmless_above || position.y > top_of_the_room) lose(hurt);
    state().levelscore += hurt.score;
    for (int stain = 0; stain < hurt.stains; ++stain)
        spawn(Kind::object34);
    if (hurt.stops) shot.destroy();
    if (hurt.clangs) play(random().pick({Sound::snd_targ1, Sound::snd_targ2, Sound::snd_targ3}));
    on_hit(hurt);
}

void Victim::lose(const Hurt& hurt) {
    healthzom -= hurt.damage.times(state().statdamage);
}

} // namespace murk
