// A zombie's life. Its end is in zombie_death.cpp.

#include "enemies/zombies/zombie.hpp"
#include "player/kind_table.hpp"
#include "player/the_player.hpp"

namespace murk {
namespace {

constexpr double entering_step = 40;
constexpr int stun_frames = 10;
constexpr int frames_to_arrive = 1200;
constexpr int frames_between_arrival_checks = 100;

} // namespace

Traits Zombie::traits_of(Kind kind, const Breed& breed) {
    std::vector<Kind> families{Kind::zombies, Kind::victims};
    if (breed.falls_to_nuke) families.push_back(Kind::nuked_zombies);
    if (breed.falls_in_pits) families.push_back(Kind::pit_fallers);
    if (breed.holds_up == Holds::every_wave) families.push_back(Kind::wave_holders);
    if (breed.holds_up == Holds::cornered_waves) families.push_back(Kind::cornered_wave_holders);
    std::vector<Kind> touches{breed.other_contacts.begin(), breed.other_contacts.end()};
    for (const Shove& shove : breed.shoves)
        if (shove.who) touches.push_back(shove.body);
    if (breed.under_bosses.shoved_by_body) touches.push_back(Kind::obj_bosssolid_hbox);
    if (breed.under_bosses.drifts_from_spin()) touches.push_back(Kind::obj_bossspinning_hit);
    // The families must be complete by now, as shots_felt_by is given them along with the kind.
    touches = shots_felt_by(kind, families, std::move(touches));
    return {.sprite = breed.looks.front(),
            .depth = Depth::zombie,
            .touches = std::move(touches),
            .families = std::move(families)};
}

void Zombie::add_families(Kinds& kinds) {
    for (const Kind family : {Kind::zombies, Kind::nuked_zombies, Kind::pit_fallers, Kind::wave_holders,
                              Kind::cornered_wave_holders})
        kinds.add(family, {});
}

void Zombie::on_create() {
    state().levelscore += breed_.arrival_score;
    // Must come before the random look is picked: until then the picture is still the first look,
    // set by traits_of.
    mass = breed_.mass.value_or(picture_area());
    spd_ = at_level(breed_.speeds, state().level) + random().real(2);
    healthzom = at_level(breed_.healths, state().level);

    // A wave is created in one frame: begin each at its own point of the cycle, or they would march.
    sprite = random().pick(breed_.looks);
    show(sprite, random().real(sprite_info().frames), breed_.animation_speed);

    arm(take_step, frames_to_first_step);
    arm(roll_groan, frames_to_first_groan);
    if (breed_.is_tallied) arm(check_arrival, frames_to_arrive);
}

void Zombie::on_alarm(int alarm) {
    switch (static_cast<Alarm>(alarm)) {
    case take_step:
        // The alarm is armed again even for a stunned zombie; otherwise it would not walk on once
        // canmove_ returns.
        if (canmove_) walk();
        arm(take_step, frames_to_next_step(random()));
        break;
    case end_stun: canmove_ = true; break;
    case roll_groan:
        groan(*this, breed_.groans);
        arm(roll_groan, frames_to_next_groan(random()));
        break;
    case check_arrival:
        arm(check_arrival, frames_between_arrival_checks);
        // First asked after 1200 frames, then every 100. It keeps a zombie stuck above the arena
        // from holding up the next wave; on_destroy still counts the removal.
        if (position.y < 1) destroy();
        break;
    }
}

void Zombie::walk() {
    // Until go_ holds, steps are a flat 40 toward the marker, without spd_ or lunge.
    if (go_)
        step_toward(the_player(*this).position, spd_ + breed_.lunge(random()));
    else
        step_toward(the(breed_.entrance.marker).position, entering_step);
}

void Zombie::on_step() {
    // Once true it stays true, so a zombie shoved back out keeps chasing the player.
    go_ = go_ || breed_.entrance.is_passed(position);
    turn_toward_player(*this);
    if (!above(healthzom, 0)) die();
}

// The first match wins: a shove row with a yield comes before any hurt from the same body. A hurt
// that kills goes to blow_up() and so never reaches the scoring in die().
void Zombie::on_touch(Instance& other) {
    if (const Shove* shove = row_for(other.kind(), breed_.shoves, &Shove::body); shove && shove->who)
        push_apart(other, *shove->who, shove->stride);
    else if (other.is(Kind::obj_bosssolid_hbox))
        push_apart(other, Yield::self);
    else if (other.is(Kind::obj_bossspinning_hit))
        push_apart(other, Yield::self, spin_stride);
    else if (const Hurt* hurt = hurt_of(other, *this, state().level); hurt && hurt->kills)
        blow_up();
    else if (hurt && hurt->is_felt())
        take(*hurt, other);
}

// Every flinch but `none` and `freed` starts the timer anew: 1 frame for `jolted`, otherwise 10.
// `kept_stunned` leaves canmove_ as it is, so it prolongs a stun but starts none. `freed` lets the
// zombie walk again at its next step.
void Zombie::on_hit(const Hurt& hurt) {
    const Flinch how = hurt.flinch;
    if (how == Flinch::none) return;
    if (how != Flinch::kept_stunned) canmove_ = how == Flinch::freed;
    if (how != Flinch::freed) arm(end_stun, how == Flinch::jolted ? 1 : stun_frames);
}

} // namespace murk
