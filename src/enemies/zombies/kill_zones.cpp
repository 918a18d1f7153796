/*
 * Destroys zombies that touch either of two invisible zones, one for every zombie and one for the
 * breeds that fall in pits. The families listed as touches do the choosing, so on_touch need not
 * check what it meets.
 */
#include "enemies/kinds.hpp"
#include "shell/object.hpp"

namespace murk {
namespace {

/// The backdrop shows the danger; the zone is only its mask.
class KillZone final : public Object {
public:
    explicit KillZone(bool draws_cries) : draws_cries_{draws_cries} {}

private:
    void on_touch(Instance& zombie) override {
        if (draws_cries_ && random().one_in(2)) play(Sound::snd_zombiedead);
        // Does not pass through die(), so a fall earns no kill score.
        zombie.destroy();
    }

    bool draws_cries_;
};

} // namespace

void add_kill_zones(Kinds& kinds) {
    kinds.add<KillZone>(Kind::killthemzombs,
                        {.sprite = Sprite::killthemzombs, .touches = {Kind::zombies}, .visible = false},
                        false);
    kinds.add<KillZone>(Kind::obj_killzombie,
                        {.sprite = Sprite::obj_killzombie, .touches = {Kind::pit_fallers}, .visible = false},
                        true);
}

} // namespace murk
