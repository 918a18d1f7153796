/*
 * Runs a player steered by two on-screen sticks, with the arrow keys moving it as well. Each step
 * settles damage, publishes the position and then turns the sticks' angles into facing and motion;
 * the gun is worked at the end of the step, from the same aim stick.
 */
#include "player/figure/survivor.hpp"
#include "player/kinds.hpp"

namespace murk {
namespace {

constexpr Pickup pickups[]{
    {.drop = Kind::objbonedrop, .score = 500, .luck = 99},
    {.drop = Kind::objbonedrop2, .score = 750, .luck = 99},
    {.drop = Kind::objbonedrop3, .score = 1000, .luck = 99},
    {.drop = Kind::objroidsdrop, .score = 5000},
    {.drop = Kind::objspeeddrop, .score = 2500},
};

constexpr double pace = 6;
constexpr double walker_reach = 50;
constexpr double walker_damage = 2;

/// A plainer player for the touch sticks alone: no stats, no legs, and only walkers hurt it.
class TouchPlayer final : public Survivor {
public:
    TouchPlayer() : Survivor{touch_player_arsenal, pickups} {}

private:
    void on_create() override {
        // Comes before the base's on_create, which so runs with the room's gun already in the
        // state.
        take_the_rooms_gun();
        Survivor::on_create();
        sprite = Sprite::spr_g_pistol;
    }

    void on_input() override {
        walk_by({Key::up, Key::left, Key::down, Key::right}, pace);
        if (input().key(Key::control).pressed) take_the_rooms_gun();
    }

    void on_step() override {
        // One test covers all walkers, so a crowd costs no more than one: 2 health a step, 60
        // after 30 steps within reach.
        const bool is_hurt = below(gap_to(Kind::zombiewalker), walker_reach);
        state().shakenow = is_hurt ? Shake::hurt : Shake::none;
        if (is_hurt) state().health -= walker_damage;

        publish_position();
        angle = aim_stick();
        stride(walk_stick(), pace);
        animation_speed = 0;
    }

    void on_outside_view() override { wrap_horizontally(0); }
    void on_end_step() override { work_gun(aim_stick()); }

    // In any other room the gun stays as it was.
    void take_the_rooms_gun() const {
        if (room() == Room::playroom) state().gun = Gun::pistol;
        if (room() == Room::pacifistroom) state().gun = Gun::none;
    }
};

} // namespace

void add_touch_player(Kinds& kinds) {
    kinds.add<TouchPlayer>(Kind::obj_play_pacifist, Survivor::traits(pickups));
}

} // namespace murk
