/*
 * Sends the boss charging at the spot where the player stood when the charge began. The course is
 * set once, and alarms add the after-images, footsteps and rumble along the way. The first wall it
 * touches ends the charge in crash, which turns it into the dazed Pickup form.
 */
#include "enemies/bands.hpp"
#include "enemies/boss1/form.hpp"
#include "enemies/boss1/kinds.hpp"
#include "enemies/bosses/boss.hpp"
#include "player/arena/shake.hpp"
#include "player/the_player.hpp"

namespace murk::boss1 {
namespace {

constexpr Band<double> charging_speeds[]{{6, 9}, {11, 15}, {16, 18}};

/// Charges in a straight line until it meets a wall. Only an explosion hurts it on the way.
class Run final : public Form {
    enum Alarm { after_image, end_of_rumble, footstep };

    void on_create() override {
        play(random().pick({Sound::snd_attack1, Sound::snd_attack2, Sound::snd_attack3}));
        // Set directly and without a timer, so it lasts for the whole charge. The timed shake in
        // crash takes its place, and Fight clears it if the boss dies on the way.
        state().shakenow = Shake::tremor;
        move_toward(the_player(*this).position, at_level(charging_speeds, state().level));
        arm(footstep, 1);
        arm(after_image, 1);
    }

    void on_alarm(int alarm) override {
        switch (static_cast<Alarm>(alarm)) {
        case after_image:
            spawn(Kind::obj_Boss_runfade);
            arm(after_image, 3);
            break;
        case end_of_rumble: rumble(0); break;
        case footstep:
            // Three frames of rumble in each ten.
            rumble(0.2);
            play(footsteps_.next());
            arm(end_of_rumble, 3);
            arm(footstep, 10);
            break;
        }
    }

    void on_touch(Instance& other) override {
        // Any touch but an explosion's counts as a wall, so a kind added to the touches below
        // would stop the charge.
        if (other.is(Kind::canhitbox))
            Form::on_touch(other);
        else
            crash();
    }

    void on_destroy() override { rumble(0); }

    void crash() {
        shake_for(*this, Shake::heavy, 15);
        play(Sound::snd_hitwall);
        play(Sound::snd_hitwall2);
        // Pickup keeps the motion and reads a positive speed as being on its way to the mace, so
        // it has to start at rest.
        speed = 0;
        spawn(Kind::obj_bosshit_yellow);
        spawn(Kind::obj_bosshit_white);
        change_into(Kind::obj_Boss_pickup);
    }

    Footsteps footsteps_;
};

} // namespace

void add_run(Kinds& kinds) {
    // Written out because Form::traits would add the weapons' shots to the touches, and each shot
    // would then crash the boss.
    kinds.add<Run>(Kind::obj_Boss_run,
                   {.sprite = Sprite::obj_Boss_run,
                    .depth = Depth::boss,
                    .touches = {Kind::canhitbox, Kind::object18, Kind::wall_topbottom, Kind::wall_boss},
                    .families = {Kind::victims}});
}

} // namespace murk::boss1
