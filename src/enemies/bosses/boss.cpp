/*
 * Spawns and plays everything that marks a boss's death, with the pieces chosen by the caller.
 */
#include "enemies/bosses/boss.hpp"

namespace murk {

void burst_apart(Object& boss, std::span<const Kind> pieces) {
    for (int puddle = 0; puddle < 3; ++puddle)
        boss.spawn(Kind::bloodpubobj);
    for (const Kind piece : pieces)
        boss.spawn(piece);
    boss.spawn(Kind::obj_5000pts);
    // An explicit place is absolute, so this one goes to the room's origin, not to the boss.
    boss.spawn(Kind::bigafterred, {0, 0});
    for (const Sound sound : {Sound::bosskillvoice, Sound::pickupsf, Sound::snd_bossdead})
        boss.play(sound);
}

} // namespace murk
