/*
 * Pays a fixed sum of gold when an award object is created, then lets the object rise and fade as
 * a picture. The table ties each kind to its picture and value, so whoever spawns `obj_coin5` pays
 * 5 coins without touching the balance.
 */
#include "economy/kinds.hpp"
#include "shell/effect.hpp"

namespace murk {
namespace {

struct Award {
    Kind kind;
    Sprite sprite;
    int value;
};

constexpr Award awards[]{
    {Kind::obj_coin1, Sprite::obj_coin1, 1},    {Kind::obj_coin2, Sprite::obj_coin2, 2},
    {Kind::obj_coin3, Sprite::obj_coin3, 3},    {Kind::obj_coin5, Sprite::obj_coin5, 5},
    {Kind::obj_coin10, Sprite::obj_coin10, 10}, {Kind::obj_coin15, Sprite::obj_coin15, 15},
    {Kind::obj_coin25, Sprite::obj_coin25, 25},
};

constexpr EffectStyle rising{
    .scale = 1.25, .heading = Heading::up, .speed = 2, .fade = 0.03, .faintest = 0.02};

/// Pays on creation, so that leaving the room cannot take the coins back.
class CoinAward final : public Effect {
public:
    explicit CoinAward(int value) : Effect{&rising}, value_{value} {}

private:
    // The sum is added before the save, which would otherwise miss it. The override replaces the
    // effect's own start, so that is called by hand.
    void on_create() override {
        state().zombiecoins += value_;
        writevars();
        play(Sound::chiching);
        Effect::on_create();
    }

    int value_;
};

} // namespace

void add_coin_awards(Kinds& kinds) {
    for (const auto& [kind, sprite, value] : awards)
        kinds.add<CoinAward>(kind, {.sprite = sprite, .depth = Depth::award}, value);
}

} // namespace murk
