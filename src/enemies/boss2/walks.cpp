/*
 * Moves the boss between its attacks. Chase follows the player until a random alarm brings
 * Boss2_shooting2, or until both are far enough left, which brings Boss2_tocorner. The two marches
 * then lead through Boss2_shooting, Boss2_tomiddle and obj_Boss2_bash, and that last form returns
 * to the chase. Walk gives them the footsteps, the tremor and the turning they share.
 */
#include "enemies/boss2/form.hpp"
#include "enemies/boss2/kinds.hpp"
#include "enemies/bosses/boss.hpp"
#include "player/the_player.hpp"

namespace murk::boss2 {
namespace {

constexpr double turning_speed = 10;
constexpr double chasing_speed = 4;
constexpr double marching_speed = 6;

// The player counts as cornered when both are this far to the left.
constexpr double cornering_boss_x = 660;
constexpr double cornered_player_x = 400;

// A boss that strays below the floor starts again from outside the room.
constexpr double lowest_y = 861;
constexpr Vec restart_point{2064, -130};

/// A form that stamps along, round the pits.
class Walk : public Form {
protected:
    // Derived forms number their own alarms from first_free_alarm, so that they don't clash with
    // these two.
    enum Alarm { end_of_tremor, footstep, first_free_alarm };

    void on_create() override {
        Form::on_create();
        animation_speed = 0.2;
        arm(footstep, 1);
    }

    // Each footstep arms the next one 32 frames on and ends its own tremor after 7, so the shaking
    // comes in pulses. An override must call this, or the steps stop after the first.
    void on_alarm(int alarm) override {
        if (alarm == end_of_tremor) state().shakenow = Shake::none;
        if (alarm != footstep) return;
        spawn(Kind::boss2_step_l);
        spawn(Kind::boss2_step_r);
        state().shakenow = Shake::tremor;
        play(footsteps_.next());
        arm(end_of_tremor, 7);
        arm(footstep, 32);
    }

    // Leaves an error of up to 10 degrees alone, which keeps the boss from jittering about its
    // goal. When 25 degrees off it turns by 10 twice and stays 5 off.
    void turn_toward(Vec goal) {
        const double turn = turn_between(angle, direction_of(goal - position));
        if (above(std::abs(turn), turning_speed)) angle += std::copysign(turning_speed, turn);
    }

    void stamp_toward(Vec goal, double step_length) { step_toward(goal, step_length, Kind::obj_killzombie); }

private:
    Footsteps footsteps_;
};

/// Makes for where the player last stood, which gives the player time to get behind its shield.
class Chase final : public Walk {
    enum Alarm { take_aim = first_free_alarm, open_fire };

    void on_create() override {
        Walk::on_create();
        movetowards_ = player();
        for (const Kind part : {Kind::boss2_shield, Kind::obj_bosssolid_hbox, Kind::boss2_objhitbox})
            spawn(part);
        arm(take_aim, 1);
        arm(open_fire, random().whole(200, 600));
    }

    // The base comes first because footsteps and tremor run on alarms of the same object.
    void on_alarm(int alarm) override {
        Walk::on_alarm(alarm);
        if (alarm == open_fire) give_way_to(Kind::Boss2_shooting2);
        if (alarm != take_aim) return;
        // Ends the drift that on_touch started; from here only the steps toward the new aim move
        // the boss.
        speed = 0;
        movetowards_ = player();
        arm(take_aim, 140);
    }

    // Walks toward the stored aim but tests the player's present place. With the boss at 650, a
    // player at 390 is cornered and one at 450 is not.
    void on_step() override {
        turn_toward(movetowards_);
        stamp_toward(movetowards_, chasing_speed);
        if (position.x < cornering_boss_x && player().x < cornered_player_x)
            turn_into(Kind::Boss2_tocorner);
        else if (position.y > lowest_y)
            position = restart_point;
    }

    // Touching a pit adds a steady motion toward the player, and take_aim is put off to 120 frames
    // from now, which is when that motion is stopped.
    void on_touch(Instance& /*pit*/) override {
        state().shakenow = Shake::none;
        movetowards_ = player();
        move_toward(movetowards_, chasing_speed);
        arm(take_aim, 120);
    }

    [[nodiscard]] Vec player() const { return the_player(*this).position; }

    Vec movetowards_;
};

/// Goes to a marker, to attack from there.
class March final : public Walk {
public:
    March(Kind marker, Kind attack) : marker_{marker}, attack_{attack} {}

private:
    void on_step() override {
        const Vec goal = the(marker_).position;
        stamp_toward(goal, marching_speed);
        turn_toward(goal);
    }

    // The marker is the one kind a march is registered to touch, so the other instance needs no
    // check. The last footstep may still be shaking the screen, hence the reset.
    void on_touch(Instance& /*marker*/) override {
        state().shakenow = Shake::none;
        give_way_to(attack_);
    }

    Kind marker_;
    Kind attack_;
};

// The marker goes in twice, as the kind to touch and as the goal to walk to. The two must agree,
// or the march would never end at its goal.
void add_march(Kinds& kinds, Kind form, Kind marker, Kind attack) {
    kinds.add<March>(form, {.sprite = Sprite::obj_Boss2, .depth = Depth::boss, .touches = {marker}}, marker,
                     attack);
}

} // namespace

void add_walks(Kinds& kinds) {
    kinds.add<Chase>(Kind::obj_Boss2,
                     {.sprite = Sprite::obj_Boss2, .depth = Depth::boss, .touches = {Kind::obj_killzombie}});
    add_march(kinds, Kind::Boss2_tocorner, Kind::boss2_mark_cornered, Kind::Boss2_shooting);
    add_march(kinds, Kind::Boss2_tomiddle, Kind::boss2_mark_middle, Kind::obj_Boss2_bash);
}

} // namespace murk::boss2
