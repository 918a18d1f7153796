/*
 * Carries the mace from the boss's hand to the floor, as a chain of kinds. A thrown mace either
 * hits a wall and lies down, or meets a side edge and is replaced by a returning mace that flies
 * in from that same side. The returning mace strikes the boss if it is still standing, or else
 * slows to a stop, and in both cases lies down too. The lying mace waits to be fetched and fades
 * away if nobody comes. Other forms follow this through flying_mace and the kind objmace_lay.
 */
#include "enemies/boss1/mace.hpp"

#include "enemies/boss1/kinds.hpp"
#include "enemies/chicken.hpp"
#include "player/arena/shake.hpp"

namespace murk::boss1 {
namespace {

constexpr double flying_speed = 17;

/// Where a mace that has left by a side doorway comes back.
constexpr Vec left_return{-150, 371};
constexpr Vec right_return{1700, 371};

class FlyingMace : public Object {
protected:
    /// A flight has two legs: the mace spins and then flies true, or flies and then falls.
    enum Alarm { second_leg, after_image };

    virtual void on_second_leg() = 0;

    // Has to be called from on_create of each flying kind: without it neither the second leg nor
    // the first after-image would come.
    void take_off(int first_leg_frames) {
        arm(second_leg, first_leg_frames);
        arm(after_image, 3);
    }

    // Runs at a change of kind as well, so the trail is gone once the mace lies down.
    void on_destroy() override { destroy_all(Kind::macefade); }

private:
    void on_alarm(int alarm) final {
        if (alarm == second_leg) return on_second_leg();
        // A mace at rest leaves no image, but the alarm is set again all the same.
        if (speed > 0) spawn(Kind::macefade).move(angle, 5);
        arm(after_image, 3);
    }
};

class ThrownMace final : public FlyingMace {
    void on_create() override {
        play(Sound::throwthing);
        // Thirteen frames at 7 degrees make 91, which about undoes the quarter turn that
        // throw_mace gives the picture.
        take_off(13);
    }

    void on_second_leg() override { rotateme_ = false; }

    void on_step() override {
        if (rotateme_) angle += 7;
    }

    void on_touch(Instance& other) override {
        switch (other.kind()) {
        case Kind::mace_edge_l: come_back_as(Kind::mace_comin_l, left_return); break;
        case Kind::mace_edge_r: come_back_as(Kind::mace_comin_r, right_return); break;
        // What is left in the touches of obj_mace is walls, so a kind added there lands here
        // unless it gets a case of its own.
        default: hit_wall();
        }
    }

    void on_destroy() override {
        FlyingMace::on_destroy();
        rumble(0);
    }

    void come_back_as(Kind returning, Vec from) {
        destroy();
        spawn(returning, from);
    }

    void hit_wall() {
        play(Sound::snd_hitwall);
        play(Sound::snd_macehit);
        shake_for(*this, Shake::heavy, 15);
        change_into(Kind::objmace_lay);
    }

    bool rotateme_ = true;
};

/// Passes over everything but the standing boss.
class ReturningMace final : public FlyingMace {
public:
    explicit ReturningMace(double heading) : heading_{heading} {}

private:
    void on_create() override {
        angle = heading_;
        move(heading_, flying_speed);
        // At 17 a frame the level leg covers about 595 pixels before the fall begins.
        take_off(35);
    }

    void on_second_leg() override {
        play(Sound::snd_hitwall);
        // Friction brings the speed down to 0, which is what on_step waits for to lay the mace
        // down.
        friction = 0.5;
        show(Sprite::spr_macefall, 0, 1);
    }

    void on_step() override {
        if (speed == 0) change_into(Kind::objmace_lay);
    }

    // The touches of this kind name just obj_Boss_stand, so a boss that has already begun its
    // charge is not struck. Both change kind here, so one flight strikes once.
    void on_touch(Instance& boss) override {
        shake_for(*this, Shake::heavy, 10);
        play(Sound::boss1_hitsnd);
        change_into(Kind::objmace_lay);
        boss.change_into(Kind::obj_Boss_hurt);
    }

    double heading_;
};

class LyingMace final : public Object {
    enum Alarm { start_fading, end_of_thud, end_of_hush };

    void on_create() override {
        // A change of kind keeps the motion, and a mace that hit a wall was still flying at 17.
        speed = 0;
        startle_chicken(*this);
        arm(end_of_thud, 8);
        arm(end_of_hush, 13);
        arm(start_fading, 800);
    }

    void on_alarm(int alarm) override {
        switch (static_cast<Alarm>(alarm)) {
        case start_fading: fade_ = true; break;
        case end_of_thud: vibme_ = 0; break;
        // Empty is not the same as 0. Up to frame 8 the rumble is held at 0.5, then at 0 until
        // frame 13, and after that it is left alone for others to set.
        case end_of_hush: vibme_.reset(); break;
        }
    }

    void on_step() override {
        if (vibme_) rumble(*vibme_);
        // From an alpha of 1 this takes 50 steps, so a mace that nobody fetches is gone about 850
        // frames after it landed.
        if (fade_) alpha -= 0.02;
        if (!above(alpha, 0)) destroy();
    }

    std::optional<double> vibme_ = 0.5; ///< The level at which it holds the rumble.
    bool fade_ = false;
};

} // namespace

void throw_mace(Object& boss) {
    Instance& mace = boss.spawn(Kind::obj_mace);
    // This sets the course; the picture's angle is separate and is turned below without changing
    // the flight.
    mace.move(boss.angle, flying_speed);
    mace.angle = boss.angle - 90; // It leaves the hand sideways, and its spin straightens it.
}

// A mace on the floor does not count, so null means that it has landed or is gone. Pickup relies
// on this to tell waiting from giving up.
const Instance* flying_mace(const World& world) {
    for (const Kind kind : {Kind::obj_mace, Kind::mace_comin_l, Kind::mace_comin_r})
        if (const Instance* mace = world.find(kind)) return mace;
    return nullptr;
}

void add_maces(Kinds& kinds) {
    kinds.add<ThrownMace>(Kind::obj_mace, {.sprite = Sprite::obj_mace,
                                           .depth = Depth::aura,
                                           .touches = {Kind::object18, Kind::wall_topbottom, Kind::wall_boss,
                                                       Kind::mace_edge_l, Kind::mace_edge_r}});
    const Traits returning{
        .sprite = Sprite::obj_mace, .depth = Depth::aura, .touches = {Kind::obj_Boss_stand}};
    // Named for the side it comes in by, so the left one flies right.
    kinds.add<ReturningMace>(Kind::mace_comin_l, returning, Heading::right);
    kinds.add<ReturningMace>(Kind::mace_comin_r, returning, Heading::left);
    kinds.add<LyingMace>(Kind::objmace_lay, {.sprite = Sprite::objmace_lay, .depth = Depth::debris});
}

} // namespace murk::boss1
