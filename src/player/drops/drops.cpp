// Whoever takes a drop only destroys it: it pays as it goes, unless its time ran out.

#include "player/drops/drops.hpp"

#include "player/ammunition.hpp"
#include "player/drops/nuke.hpp"
#include "player/effects/pulsing.hpp"
#include "player/kind_table.hpp"
#include "player/kinds.hpp"
#include "player/power_ups.hpp"
#include "player/the_player.hpp"

namespace murk {
namespace {

constexpr int frames_to_expiry = 400;

using Payout = void (*)(Object& drop, int amount);

/// To the gun whose drop, or lesson, it is.
void pay_rounds(Object& drop, int rounds) {
    // The drop's own kind tells which gun is paid. A gun row with a drop must have a magazine too,
    // for the counter is used here without a test for null.
    for (const GunRow& row : every_gun())
        if (const std::optional<GunDrop>& gun_drop = row.drop;
            gun_drop && (drop.is(gun_drop->kind) || drop.is(gun_drop->lesson)))
            *ammunition_of(drop.state(), row.gun) += rounds;
}

/// To the gun in hand.
void pay_refill(Object& drop, int /*amount*/) {
    // With no gun, or one that needs no rounds, there is no counter and nothing is added. The drop
    // is used up all the same.
    if (int* rounds = ammunition_of(drop.state(), drop.state().gun))
        *rounds += row_of(drop.state().gun).refills.from_ammunition_drop;
}

// Raises only `levelscore`. The score display catches up at its own pace: at 10 a frame, 1000
// points take 100 frames.
void pay_score(Object& drop) {
    drop.state().levelscore += drop.random().whole(700, 1200);
}

void pay_coin(Object& drop, int /*amount*/) {
    drop.spawn(Kind::obj_coin1, {450, 0});
    pay_score(drop);
}

void pay_bones(Object& drop, int bones) {
    drop.state().zombiebucks += bones;
    drop.writevars();
    drop.spawn(Kind::scoreshow1000);
    // In the pacifist room bones pay `zombiebucks` but no score.
    if (drop.room() != Room::pacifistroom) pay_score(drop);
}

// Fits a function that starts a power-up to the `Payout` signature, so that the tables can name it
// like any other payout. The amount goes unused.
template <void (*start)(Object&)>
void pay_power_up(Object& drop, int /*amount*/) {
    start(drop);
}

struct Trim {
    Kind outer_spinner;
    Kind inner_spinner;
    Kind ring;
};

constexpr Trim green{Kind::greenspin, Kind::whitespin, Kind::bigaftergreen};
constexpr Trim yellow{Kind::yellowspin, Kind::whitespin, Kind::bigafteryellow};
constexpr Trim red{Kind::redspin, Kind::blackspin, Kind::bigafterred};
constexpr Trim toxic{Kind::greenspin, Kind::whitespin, Kind::bigafteryellow};

constexpr EffectStyle large{.scale = 0.7, .spin = 4};
constexpr EffectStyle small{.scale = 0.6, .spin = 4};

// All that sets one drop apart from another. `amount` is handed to `pay`, and means rounds for a
// gun's drop and `zombiebucks` for a bone; payouts that ignore it have 0 in their row.
struct DropRule {
    Kind kind;
    Sprite sprite;
    const EffectStyle* style;
    Trim trim;
    Payout pay;
    int amount;
    Sound sound;
    std::optional<Sound> voice{};
};

// clang-format off
constexpr DropRule supplies[]{
    {Kind::objmoneydrop, Sprite::objmoneydrop, &small, yellow, pay_coin,                        0,   Sound::chickting, Sound::moneyocllects},
    {Kind::objammodrop,  Sprite::objammodrop,  &small, yellow, pay_refill,                      0,   Sound::pickupsf,  Sound::ammogets},
    {Kind::objroidsdrop, Sprite::objroidsdrop, &small, yellow, pay_power_up<start_steroids>,    0,   Sound::pickupsf,  Sound::steroidsvice},
    {Kind::objspeeddrop, Sprite::objspeeddrop, &small, yellow, pay_power_up<start_super_speed>, 0,   Sound::zoomzzom,  Sound::superspeedvoice},
};

constexpr DropRule bones[]{
    {Kind::objbonedrop,  Sprite::objbonedrop,  &small, red, pay_bones, 2, Sound::bonecrunch},
    {Kind::objbonedrop2, Sprite::objbonedrop2, &small, red, pay_bones, 3, Sound::bonecrunch},
    {Kind::objbonedrop3, Sprite::objbonedrop3, &small, red, pay_bones, 4, Sound::bonecrunch},
};

constexpr DropRule nuke
    {Kind::objnukedrop, Sprite::objnukedrop, &small, toxic, pay_power_up<set_off_nuke>, 0, Sound::pickupsf, Sound::nukevoice};
// clang-format on

class Drop : public Pulsing {
public:
    // Without expiry the alarm is never armed and `selftime_` stays false, so whatever destroys
    // such a drop makes it pay.
    explicit Drop(const DropRule& rule, bool expires = true)
        : Pulsing{rule.style}, rule_{rule}, expires_{expires} {}

protected:
    void on_create() override {
        // A zombie may fall beyond the walls, to a nuke or to flames that pass through them.
        position = arena_field.nearest_to(position);
        Pulsing::on_create();
        if (expires_) arm(expiry, frames_to_expiry);
        g3_ = Handle{spawn(rule_.trim.outer_spinner)};
        w3_ = Handle{spawn(rule_.trim.inner_spinner)};
    }

    void on_destroy() override {
        // The spinners are separate objects and must go in either case, hence before the test for
        // expiry.
        g3_.destroy();
        w3_.destroy();
        if (selftime_) return;

        rule_.pay(*this, rule_.amount);
        ++state().powerups;
        spawn(rule_.trim.ring);
        spawn(Kind::bigafterwhite);
        play(rule_.sound);
        if (rule_.voice) play(*rule_.voice);
    }

private:
    // Numbered after the alarms of `Pulsing`, so that the two sets cannot clash. For the same
    // reason `on_alarm` passes each alarm to the base before it looks for its own.
    enum Alarm { expiry = Pulsing::first_free_alarm };

    void on_alarm(int alarm) override {
        Pulsing::on_alarm(alarm);
        if (alarm != expiry) return;
        // Must be set before `destroy`, since `on_destroy` reads it to tell an expired drop from a
        // taken one.
        selftime_ = true;
        destroy();
    }

    // Held by value, since the rules for guns are built on the fly by `rule_of` and do not stand
    // in a table.
    DropRule rule_;
    bool expires_;
    bool selftime_ = false; ///< Its time ran out.
    Handle<> g3_;           ///< The outer spinner,
    Handle<> w3_;           ///< and the inner.
};

/// Anything but a bone. Taken or not, it counts toward the achievement for items.
class Supply : public Drop {
public:
    using Drop::Drop;

protected:
    // The count stands here and not among the payments in `Drop::on_destroy`, which returns early
    // for an expired drop and would miss it.
    void on_destroy() override {
        ++state().deaditem;
        writevars();
        Drop::on_destroy();
    }
};

// Adds a ring and a further spinner to a supply. Both overrides must call the base, which sets up
// the expiry and does the paying.
class NukeDrop final : public Supply {
public:
    NukeDrop() : Supply{nuke} {}

private:
    void on_create() override {
        Supply::on_create();
        spawn(Kind::bigaftergreen);
        spawn(Kind::nukenuky_spin);
    }

    void on_destroy() override {
        Supply::on_destroy();
        destroy_all(Kind::nukenuky_spin);
    }
};

class Bone final : public Drop {
public:
    using Drop::Drop;

private:
    void on_step() override {
        constexpr double pull = 9;
        Drop::on_step();
        // Stops the bone in each frame before the pull is renewed, so it moves only while it
        // overlaps `obj_bonecollection` and halts once it is out of reach.
        speed = 0;
        if (overlaps(Kind::obj_bonecollection)) move_toward(the_player(*this).position, pull);
    }
};

// Builds from a gun's row what the other drops spell out in their tables. All guns share the green
// trim, the pickup sound and `pay_rounds`; the gun's voice is the second sound.
DropRule rule_of(const GunRow& gun, const GunDrop& drop) {
    return {drop.kind,       drop.look, drop.is_small ? &small : &large, green, pay_rounds, drop.rounds,
            Sound::pickupsf, gun.voice};
}

} // namespace

void add_drops(Kinds& kinds) {
    for (const GunRow& gun : every_gun())
        if (const std::optional<GunDrop>& drop = gun.drop) {
            const DropRule rule = rule_of(gun, *drop);
            kinds.add<Supply>(rule.kind, {.sprite = rule.sprite, .depth = Depth::drop}, rule);
        }
    for (const DropRule& rule : supplies)
        kinds.add<Supply>(rule.kind, {.sprite = rule.sprite, .depth = Depth::drop}, rule);
    for (const DropRule& rule : bones)
        kinds.add<Bone>(rule.kind, {.sprite = rule.sprite, .depth = Depth::drop}, rule);
    kinds.add<NukeDrop>(nuke.kind, {.sprite = nuke.sprite, .depth = Depth::drop});
}

void add_lasting_drop(Kinds& kinds, Kind kind, Kind model) {
    // `model` must be a kind listed in `supplies`: gun drops, bones and the nuke are not searched,
    // and the result is used without a test. Registering the rule under another kind is fine,
    // since none of the payouts in that table looks at the drop's kind.
    const DropRule& rule = *row_for(model, supplies, &DropRule::kind);
    kinds.add<Supply>(kind, {.sprite = rule.sprite, .depth = Depth::drop}, rule, /*expires=*/false);
}

void add_gun_lessons(Kinds& kinds) {
    for (const GunRow& gun : every_gun())
        if (const std::optional<GunDrop>& drop = gun.drop) {
            DropRule rule = rule_of(gun, *drop);
            // Only the amount changes. `rule.kind` still names the ordinary drop while the object
            // is registered as the lesson, which is why `pay_rounds` compares with both kinds.
            rule.amount = drop->lesson_rounds;
            kinds.add<Supply>(drop->lesson, {.sprite = rule.sprite, .depth = Depth::drop}, rule,
                              /*expires=*/false);
        }
}

} // namespace murk
