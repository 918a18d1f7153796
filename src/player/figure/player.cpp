/*
 * Runs the player through each frame. The begin step handles the rumble, the input step walks by
 * the keys on Windows, the step walks by the stick and takes contact damage, and the end step aims
 * and works the gun. Windows aims with the mouse or a gamepad and fires by a trigger, while other
 * platforms aim and fire with the aiming stick. The results go into the shared state, where
 * health, the gun and the flags anamove and anamove2 are read by other objects too.
 */
#include "player/ammunition.hpp"
#include "player/figure/contact_damage.hpp"
#include "player/figure/survivor.hpp"
#include "player/kinds.hpp"
#include "shell/mode.hpp"

namespace murk {
namespace {

constexpr Room in_pacifism[]{Room::PacifistPC, Room::pacifistroom};
// Rows that use this list leave out the Windows room of Pacifism.
constexpr Room in_phone_pacifism[]{Room::pacifistroom};

constexpr Pickup pickups[]{
    {.drop = Kind::objbonedrop, .score = 200, .rooms = in_pacifism},
    {.drop = Kind::objbonedrop2, .score = 500, .rooms = in_pacifism},
    {.drop = Kind::objbonedrop3, .score = 700, .rooms = in_pacifism},
    {.drop = Kind::objnukedrop, .score = 3000, .rooms = in_phone_pacifism},
    {.drop = Kind::objroidsdrop, .score = 3000, .rooms = in_pacifism},
    {.drop = Kind::objspeeddrop, .score = 2000, .rooms = in_pacifism},
    {.drop = Kind::speed_tutorial, .score = 2000, .rooms = in_phone_pacifism},
    {.drop = Kind::roids_tutorial, .score = 3000, .rooms = in_phone_pacifism},
};

constexpr double arm_swing_speed = 0.1;

class Player final : public Survivor {
public:
    Player() : Survivor{player_arsenal, pickups} {}

private:
    enum Alarm { stop_rumble = first_free_alarm };

    // Clears flags that may be left over from earlier play. A gun is dealt only in a play mode or
    // a tutorial; elsewhere the one in the state is kept. A tutorial without a mode compares
    // unequal to Pacifism and so gets the pistol. All this is settled before Survivor's own
    // creation runs.
    void on_create() override {
        state().anamove = state().anamove2 = state().nuke = false;
        ports().window.flush_textures();
        if (const auto mode = mode_of(room()); mode || is_tutorial(room()))
            state().gun = mode == Mode::pacifism ? Gun::none : Gun::pistol;
        Survivor::on_create();
        spawn(Kind::shofollow);
        spawn(Kind::obj_play_walk);
    }

    void on_begin_step() override {
        if (sprite == Sprite::spr_g_shot_s) rumble_for(0.6, 6);
        if (!below(state().health, 99)) return;
        if (overlaps(Kind::zombiewalker))
            rumble_for(0.2, 5);
        else
            rumble(0);
    }

    void on_alarm(int alarm) override {
        if (alarm == stop_rumble)
            rumble(0);
        else
            Survivor::on_alarm(alarm);
    }

    void on_input() override {
        // Notes that this frame's input was taken. read_trigger compares the number at the end of
        // the step to tell whether the player was frozen when the input came.
        input_frame_ = world().frames_begun();
        if (on_windows()) walk_by({Key::w, Key::a, Key::s, Key::d}, windows_pace());
        if (input().key(Key::space).pressed) spawn(Kind::objnukedrop);
    }

    // The order matters: the player walks first, so that harm is measured from where he now stands
    // and the published position is the new one.
    void on_step() override {
        cap_ammunition();
        if (on_windows()) walk(input().stick(Stick::left) * boosted(windows_pace()));
        take_contact_damage(*this);
        publish_position();
        if (!on_windows()) angle = aim_stick();
        stride(on_windows() ? Heading::right : walk_stick(), 7 * speed_stat());

        // Only in Pacifism's room does the animation follow the walk. On Windows Legs sets
        // anamove2 from all four keys held at once, so it cannot tell whether he walks, and the
        // change of position is used instead.
        if (room() == play_room(Mode::pacifism, device())) {
            const bool is_walking = on_windows() ? position != previous_position : state().anamove2;
            animation_speed = is_walking ? arm_swing_speed : 0;
        }
    }

    void on_outside_view() override { wrap_horizontally(sprite_info().box.size().x); }

    void on_end_step() override {
        if (!on_windows()) return work_gun(aim_stick());

        // Read at the last moment, so that a release during a freeze cannot leave the gun firing.
        read_trigger();
        // Must come before work_gun, which is given the angle set here.
        aim();
        work_gun(angle);
    }

    /// An edited file could otherwise carry the player, and all that follows him, off to infinity.
    [[nodiscard]] double speed_stat() const { return std::clamp(state().statspeed, -100.0, 100.0); }
    // A stat of 1 gives a pace of 6 and a stat of 0 still gives 3. With the clamp at 100, the pace
    // cannot pass 303.
    [[nodiscard]] double windows_pace() const { return 3 * speed_stat() + 3; }

    // The argument names which member of a switch to read, held or pressed, so one function
    // answers both questions. While a gamepad is connected the mouse buttons do not count.
    [[nodiscard]] bool is_trigger(bool Switch::*how) const {
        if (!input().pad_connected()) return input().mouse().*how;
        return input().pad(PadButton::right_shoulder).*how || input().pad(PadButton::right_trigger).*how ||
               input().pad(PadButton::a).*how;
    }

    /// Sets the fire flag from the trigger. A press in a frame whose input the player did not take,
    /// because it was frozen until then, was taken by the pause screen: on the yes that resumed play. It
    /// fires only once let go and pressed again.
    void read_trigger() {
        // If the button stays down after a press that belonged to the pause, neither branch runs
        // in the next frames, so the flag stays set and holds fire. Letting go clears it, and the
        // next press fires as usual.
        if (!is_trigger(&Switch::held))
            is_press_from_pause_ = false;
        else if (input_frame_ != world().frames_begun() && is_trigger(&Switch::pressed))
            is_press_from_pause_ = true;
        state().anamove = is_trigger(&Switch::held) && !is_press_from_pause_;
    }

    void aim() {
        if (!input().pad_connected()) {
            angle = direction_of(world().pointer() - position);
            return;
        }
        // Without a dead zone even a slight tilt turns the player. A stick at rest gives a zero
        // vector, which has no direction, so the last angle is kept.
        world().input.set_dead_zone(0);
        if (const Vec deflection = input().stick(Stick::right); deflection != Vec{})
            angle = direction_of(deflection);
    }

    // A count above the most does not drop to the most but to the row's own fallback; a count
    // equal to the most is kept. Guns without a magazine are passed over.
    void cap_ammunition() const {
        for (const GunRow& row : every_gun())
            if (const std::optional<Magazine>& magazine = row.magazine)
                if (int& rounds = state().*magazine->rounds; rounds > magazine->most)
                    rounds = magazine->falls_back_to;
    }

    // Arming again restarts the same alarm, so calls in successive frames keep the motor going
    // until the given number of frames after the last one.
    void rumble_for(double level, int frames) {
        rumble(level);
        arm(stop_rumble, frames);
    }

    std::uint64_t input_frame_ = 0; ///< The last frame whose input it took.
    bool is_press_from_pause_ = false;
};

} // namespace

// The same table goes to the traits here and to Survivor in the constructor, and the two must stay
// the same.
void add_player(Kinds& kinds) {
    kinds.add<Player>(Kind::objplay_weapon, Survivor::traits(pickups));
}

} // namespace murk
