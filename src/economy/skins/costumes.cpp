// The chosen skin as the player wears it in a run.

#include "economy/kinds.hpp"
#include "player/effects/hit_sounds.hpp"
#include "player/figure/poses.hpp"
#include "player/the_player.hpp"
#include "shell/look.hpp"

#include <algorithm>
#include <utility>

namespace murk {
namespace {

// The pictures in each of these sets stand in the order of `survivor_poses`, since `pose_like`
// carries a position in one list over to the other. Two swapped entries would still build, but
// show the wrong gun.
constexpr Poses officer_poses{Sprite::s1_pistol, Sprite::s1_pistol_s, Sprite::s1_ass,   Sprite::s1_ass_s,
                              Sprite::s1_flame,  Sprite::s1_flame_s,  Sprite::s1_shot,  Sprite::s1_shot_s,
                              Sprite::s1_shot_r, Sprite::s1_ray,      Sprite::s1_ray_s, Sprite::s1_none};
constexpr Poses robot_poses{Sprite::s2_pistol, Sprite::s2_pistol_s, Sprite::s2_ass,   Sprite::s2_ass_s,
                            Sprite::s2_flame,  Sprite::s2_flame_s,  Sprite::s2_shot,  Sprite::s2_shot_s,
                            Sprite::s2_shot_r, Sprite::s2_ray,      Sprite::s2_ray_s, Sprite::s2_none};
constexpr Poses chef_poses{Sprite::s5_pistol, Sprite::s5_pistol_s, Sprite::s5_ass,   Sprite::s5_ass_s,
                           Sprite::s5_flame,  Sprite::s5_flame_s,  Sprite::s5_shot,  Sprite::s5_shot_s,
                           Sprite::s5_shot_r, Sprite::s5_ray,      Sprite::s5_ray_s, Sprite::s5_none};
constexpr Poses ninja_poses{Sprite::s8_pistol, Sprite::s8_pistol_s, Sprite::s8_ass,   Sprite::s8_ass_s,
                            Sprite::s8_flame,  Sprite::s8_flame_s,  Sprite::s8_shot,  Sprite::s8_shot_s,
                            Sprite::s8_shot_r, Sprite::s8_ray,      Sprite::s8_ray_s, Sprite::s8_none};
constexpr Poses astronaut_poses{Sprite::s9_pistol, Sprite::s9_pistol_s, Sprite::s9_ass,   Sprite::s9_ass_s,
                                Sprite::s9_flame,  Sprite::s9_flame_s,  Sprite::s9_shot,  Sprite::s9_shot_s,
                                Sprite::s9_shot_r, Sprite::s9_ray,      Sprite::s9_ray_s, Sprite::s9_none};

/// Either a whole figure that takes the player's place, or a head that is drawn over the player's.
struct Costume {
    // At most one of the two is set. With neither, as for the survivor, the player's own figure is
    // all there is to see.
    const Poses* poses = nullptr;
    Sprite head = no_sprite;
};

/// In the order of `Look`.
constexpr Costume costumes[]{
    {},
    {.poses = &officer_poses},
    {.poses = &robot_poses},
    {.head = Sprite::s3_head},
    {.head = Sprite::s4_head},
    {.poses = &chef_poses},
    {.head = Sprite::s6_head},
    {.head = Sprite::s7_head},
    {.poses = &ninja_poses},
    {.poses = &astronaut_poses},
};

/// A pose that a costume leaves out is no picture at all: the skin would vanish whenever the player takes it.
/// Made once for each costume and each of the survivor's poses, so that the build's message names both.
template <Look look, Sprite pose>
consteval bool draws_pose() {
    // Read as a constant, so a look without a row in `costumes` stops the build here.
    constexpr const Poses* poses = costumes[index_of(look)].poses;
    if constexpr (poses != nullptr) {
        // The column is looked up from the pose, which the caller takes from `survivor_poses`, so
        // it is always found.
        constexpr auto column = std::ranges::find(survivor_poses, pose) - survivor_poses.begin();
        static_assert((*poses)[column] != Sprite::none,
                      "every costume with a figure of its own draws each of the survivor's poses");
    }
    // A costume that is only a head passes, since the player's own figure stays visible under it.
    return true;
}

// Unfolds one look into a check for each column of `survivor_poses`. A pose added there is thus
// demanded of every full figure without a change here.
template <Look look>
consteval bool draws_every_pose() {
    return []<std::size_t... column>(std::index_sequence<column...>) {
        return (draws_pose<look, survivor_poses[column]>() && ...);
    }
    (std::make_index_sequence<survivor_poses.size()>{});
}

// Runs the check for each look from 0 to `look_count` - 1. The numbers are cast to `Look`, so its
// values must follow one another from 0.
static_assert([]<std::size_t... look>(std::index_sequence<look...>) {
    return (draws_every_pose<static_cast<Look>(look)>() && ...);
}(std::make_index_sequence<look_count>{}));

// Lies over the player and copies his movements. The hair and the propeller are spawned from here
// and in turn take their place from this object, so they need it to exist.
class Overlay final : public Object {
    void on_create() override {
        const Look look = look_of(state());
        if (look == Look::rocker) spawn(Kind::hairfollow);
        if (look == Look::whirly) spawn(Kind::skin_spinner);
    }

    // Works at the end of the frame, so that it copies the sprite, angle and position that the
    // player's step has left. The look is read anew each time.
    void on_end_step() override {
        const Look look = look_of(state());
        const Costume& costume = costumes[index_of(look)];
        Instance& player = the_player(*this);

        // A whole figure replaces the player, so he is made invisible; under a head he must be
        // seen.
        player.alpha = costume.poses ? 0 : 1;
        if (look == Look::survivor) alpha = 0;
        sprite = costume.poses ? pose_like(player, *costume.poses) : costume.head;
        animation_speed = player.animation_speed;
        angle = player.angle;
        position = player.position;
        if (look == Look::chicken) cluck_now_and_then();
    }

    // Finds the player's sprite among the survivor's poses and returns the costume's picture at
    // the same index. If the player shows `survivor_poses[2]`, the officer shows `s1_ass`. For a
    // sprite that is not in the list, the last picture stays.
    [[nodiscard]] Sprite pose_like(const Instance& player, const Poses& poses) const {
        for (std::size_t pose = 0; pose < poses.size(); ++pose)
            if (survivor_poses[pose] == player.sprite) return poses[pose];
        return sprite;
    }

    // Each frame has a chance of one in 300, so a cluck is tried about once in 300 frames on
    // average. It is dropped if an earlier one is still playing, so clucks never overlap.
    void cluck_now_and_then() const {
        static constexpr Sound clucks[]{Sound::buck1, Sound::buck2, Sound::buck3, Sound::buck4, Sound::buck5};
        if (!random().one_in(300)) return;
        const Sound cluck = random().pick(clucks);
        if (!is_any_playing(audio(), clucks)) play(cluck);
    }
};

/// Swings after the head, so that it trails behind quick turns.
class Hair final : public Object {
    static constexpr double rspeed = 18; ///< Degrees a frame, at the most.
    static constexpr double behind_head = 13;

    void on_create() override { scale = 1.05; }
    // The sine turns the hair the shorter way round and slows it as it catches up: 90 degrees
    // behind it turns by 18, 30 degrees behind by 9. It also copes with angles that differ by
    // whole turns.
    void on_step() override { angle += rspeed * std::sin(radians(the(Kind::skin_overlay).angle - angle)); }
    // Placed after the turn, 13 behind the head along the hair's own angle rather than the head's.
    void on_end_step() override { position = the(Kind::skin_overlay).position - along(angle, behind_head); }
};

class Propeller final : public Object {
    void on_step() override {
        // Six degrees a frame make a full turn in 60 frames, whichever way the player faces.
        angle -= 6;
        // It is hidden, not destroyed, when another look is worn, and shows again if the look
        // comes back.
        alpha = look_of(state()) == Look::whirly ? 1 : 0;
    }

    void on_end_step() override { position = the(Kind::skin_overlay).position; }
};

} // namespace

// The three depths differ, so that hair and propeller are layered separately from the skin they
// follow.
void add_costumes(Kinds& kinds) {
    kinds.add<Overlay>(Kind::skin_overlay, {.depth = Depth::skin});
    kinds.add<Hair>(Kind::hairfollow, {.sprite = Sprite::hairfollow, .depth = Depth::hair});
    kinds.add<Propeller>(Kind::skin_spinner, {.sprite = Sprite::skin_spinner, .depth = Depth::hat});
}

} // namespace murk
