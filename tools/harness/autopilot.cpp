/*
 * Turns the state of the game into input, one frame at a time. steer picks a target to shoot and,
 * apart from it, a place to walk to; best_step weighs nine steps towards that place against the
 * dangers near by, and work_controls turns step and target into keys, stick pushes or touches. No
 * plan is kept between frames, so each decision is made anew. steer only sends input: a frame must
 * be run after it, as play_frame does.
 */
#include "harness/autopilot.hpp"

#include "player/guns/arsenal.hpp"

namespace murk {
namespace {

/// What stands between the player and the next wave. Pacifism's zombies are only dodged.
constexpr Kind foes[]{Kind::wave_holders, Kind::cornered_wave_holders, Kind::boss1_forms, Kind::obj_target};

constexpr Kind bosses[]{Kind::boss1_forms, Kind::boss2_objhitbox};

/// Besides every gun's drop and lesson, which come from the gun's row.
constexpr Kind supplies[]{Kind::objammodrop,  Kind::objmoneydrop,   Kind::objnukedrop,   Kind::objroidsdrop,
                          Kind::objspeeddrop, Kind::speed_tutorial, Kind::roids_tutorial};

struct Danger {
    Kind kind;
    double range; ///< From its mask: where it hurts, and a margin.
    double weight = 1;
};

// The first row also lends its range to zombies without a row of their own, so the walker has to
// stay on top.
constexpr Danger dangers[]{
    {Kind::zombiewalker, 150},    {Kind::zombiewalker2, 150},   {Kind::zombiewalker_big, 130},
    {Kind::zombiemouse, 130},     {Kind::zombiemouse2, 130},    {Kind::zombiepacifist, 150},
    {Kind::obj_Boss, 160},        {Kind::obj_Boss_run, 260, 6}, {Kind::obj_mace, 220, 6},
    {Kind::mace_comin_l, 220, 6}, {Kind::mace_comin_r, 220, 6}, {Kind::boss2_shield, 90},
    {Kind::boss2_objhitbox, 90},  {Kind::smallcyclone, 90},     {Kind::canhitbox, 90, 4},
    {Kind::killthemzombs, 45, 4},
};

constexpr Rect open_floor{10, 10, 1696, 830};
constexpr double look_ahead = 45;

Vec unit(Vec way) {
    return way == Vec{} ? way : way / length(way);
}

/// How far round a figure the player would have to go to stand behind it.
double turn_to_back(const Instance& figure, Vec player) {
    return turn_between(direction_of(player - figure.position), figure.angle + 180);
}

/// A click on the button would pause, so the pointer goes on along the line of fire until it is past.
Vec clear_of_pause_button(Vec from, Vec target) {
    constexpr Rect button{0, 0, 130, 130};
    // With the player at (300, 300) and the target at (100, 100), eight steps of 20 take the
    // pointer to about (-13, -13), still on the same line.
    while (button.contains(target))
        target += along(direction_of(target - from), 20);
    return target;
}

} // namespace

Autopilot::Autopilot(Play& play, Hands hands) : play_{play}, hands_{hands} {
    for (const GunRow& row : every_gun())
        if (row.drop) loot_.insert(loot_.end(), {row.drop->kind, row.drop->lesson});
    loot_.insert(loot_.end(), std::begin(supplies), std::end(supplies));
}

void Autopilot::steer() {
    if (const Instance* player = play_.world().find(Kind::objplay_weapon)) {
        const Vec here = player->position;
        const Instance* foe = best_target(here);
        work_controls(best_step(here), foe ? std::optional{foe->shape().centre} : std::nullopt);
    } else {
        let_go();
    }
}

void Autopilot::play_frame() {
    steer();
    play_.run();
}

// Tests before each frame, so it returns 0 without playing if the test already holds, and it tests
// once more after the last frame allowed.
int Autopilot::play_until(const std::function<bool()>& done, int most_frames) {
    for (int frames = 0;; ++frames, play_frame()) {
        if (done()) return frames;
        if (frames == most_frames)
            throw std::runtime_error{"the autopilot is stuck at level " +
                                     std::to_string(play_.state().level)};
    }
}

void Autopilot::let_go() {
    work_controls({}, std::nullopt);
}

Instance* Autopilot::nearest(std::span<const Kind> kinds, Vec to) const {
    Instance* found = nullptr;
    for (const Kind kind : kinds)
        play_.world().each(kind, [&](Instance& candidate) {
            // Passes over what is above the top edge, such as zombies that CrowdedRun has just
            // spawned there and the nukes that it puts away.
            if (candidate.position.y < 0) return;
            if (!found || length(candidate.position - to) < length(found->position - to)) found = &candidate;
        });
    return found;
}

Instance* Autopilot::best_target(Vec player) const {
    Instance* foe = nearest(foes, player);
    Instance* boss = nearest(bosses, player);
    if (!boss) return foe;
    // The second boss is open only from within 80 degrees of its back; the first, when nothing in
    // foes is within 200 of the player. Otherwise the fire goes to the nearest foe, or to the boss
    // all the same if there is no foe.
    const bool is_open = boss->is(Kind::boss2_objhitbox) ? std::abs(turn_to_back(*boss, player)) < 80
                                                         : !foe || length(foe->position - player) > 200;
    return is_open || !foe ? boss : foe;
}

Vec Autopilot::destination(Vec player) const {
    if (errand) return *errand;
    if (const Instance* door =
            play_.world().find(play_.state().wentdoor == 0 ? Kind::tut_door_l : Kind::tut_door_r))
        return door->position;
    if (const Instance* drop = fetches_drops ? nearest(loot_, player) : nullptr) return drop->position;
    if (const Instance* boss = play_.world().find(Kind::boss2_shield)) {
        // The goal moves round the boss by at most 35 degrees at a time, so that the player walks
        // about it and not through it. With 100 degrees to go the goal lies 35 ahead; with 10 to
        // go it lies right behind the boss.
        const double turn = std::clamp(turn_to_back(*boss, player), -35.0, 35.0);
        return open_floor.nearest_to(boss->position +
                                     along(direction_of(player - boss->position) + turn, 240));
    }

    // Circling at a distance from which every gun reaches.
    const Instance* foe = nearest(foes, player);
    // Seen from the hub, the goal lies 25 degrees ahead of the player and moves on as he does,
    // which bends the walk into a circle.
    const Vec hub = foe ? foe->position : open_floor.centre();
    return open_floor.nearest_to(hub + along(direction_of(player - hub) + 25, 270));
}

Vec Autopilot::best_step(Vec player) const {
    constexpr Vec steps[]{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    const Vec goal = destination(player);
    // A goal close by shortens the stride, so that it is not overshot. The added 1 keeps the nine
    // places apart even on the goal itself, where dangers must still be able to tip the choice.
    const double stride = std::min(look_ahead, length(goal - player) + 1);

    std::array<double, std::size(steps)> costs{};
    const auto add_cost = [&](auto cost_at) {
        for (std::size_t index = 0; index < costs.size(); ++index)
            costs[index] += cost_at(player + unit(steps[index]) * stride);
    };
    add_cost([&](Vec place) { return length(goal - place) / 400; });
    add_cost([&](Vec place) { return length(open_floor.nearest_to(place) - place); });
    const auto shun = [&](const Danger& danger, const Instance& source) {
        const Shape soon = source.shape().moved(source.velocity() * 5);
        // No stride is longer than look_ahead, so from farther away than this no place tried can
        // come within range.
        if (soon.distance_to(player) > danger.range + look_ahead) return;
        add_cost([&](Vec place) {
            // With a range of 150 and a weight of 1, a place 75 away costs 3 * 0.5 * 0.5 = 0.75. A
            // full stride straight to the goal saves only 45 / 400, about 0.11, so a danger soon
            // outweighs the goal.
            const double closeness = std::max(1 - soon.distance_to(place) / danger.range, 0.0);
            return 3 * danger.weight * closeness * closeness;
        });
    };
    for (const auto& danger : dangers)
        play_.world().each(danger.kind, [&](const Instance& source) { shun(danger, source); });
    // A zombie that the table does not know yet is shunned as a walker is.
    play_.world().each(Kind::zombies, [&](const Instance& zombie) {
        if (std::ranges::none_of(dangers, [&](const Danger& danger) { return zombie.is(danger.kind); }))
            shun({zombie.kind(), dangers[0].range}, zombie);
    });
    // Equal costs go to the first entry, which is standing still.
    return steps[std::ranges::min_element(costs) - costs.begin()];
}

// A target may be passed only while the player exists, because the mouse aims from his position.
void Autopilot::work_controls(Vec step, std::optional<Vec> target) {
    const Instance* player = play_.world().find(Kind::objplay_weapon);
    const Vec aim = target && player ? along(direction_of(*target - player->position)) : Vec{};
    switch (hands_) {
    case Hands::mouse_and_keys:
        play_.send(KeyEvent{Key::a, step.x < 0}).send(KeyEvent{Key::d, step.x > 0});
        play_.send(KeyEvent{Key::w, step.y < 0}).send(KeyEvent{Key::s, step.y > 0});
        if (target)
            play_.hold_at(clear_of_pause_button(player->position, *target));
        else if (play_.world().input.mouse().held)
            play_.release_at(play_.world().pointer());
        break;
    case Hands::gamepad:
        if (!play_.world().input.pad_connected()) play_.plug_pad();
        play_.push(Stick::left, unit(step)).push(Stick::right, aim);
        play_.send(PadButtonEvent{PadButton::right_trigger, target.has_value()});
        break;
    case Hands::touch:
        work_stick(Kind::analogcontrol2, 0, unit(step));
        work_stick(Kind::analogcontrol, 1, aim);
        break;
    }
}

// Expects a unit vector, or zero to lift the thumb. The touch is placed 70 from the middle of the
// stick, and is lifted only if it is down.
void Autopilot::work_stick(Kind stick, int touch, Vec way) {
    constexpr double thumb_reach = 70;
    if (way != Vec{})
        play_.hold_at(play_.the(stick).position + way * thumb_reach, touch);
    else if (play_.world().input.touch(touch).held)
        play_.release_at(play_.world().pointer(touch), touch);
}

} // namespace murk
