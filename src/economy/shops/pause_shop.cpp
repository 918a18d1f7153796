// The shop on the pause screen, which sells guns, ammunition and power-ups for bones.

#include "economy/kinds.hpp"
#include "economy/shops/shop_button.hpp"
#include "player/ammunition.hpp"
#include "player/power_ups.hpp"
#include "runend/board.hpp"
#include "shell/dialog.hpp"

#include <stdexcept>

namespace murk {
namespace {

// Both the ware's notice and the closed sign's dialog open here, in the middle of the arena.
constexpr Vec notice_place = arena_size / 2;

// Runs from `buy` through `Ware::hand_over`. The row must have a sale, or `value()` throws;
// `ware_of` passes on only guns that have one.
void hand_over_gun(Object& seller, Gun gun) {
    const Sale& sale = row_of(gun).sale.value();
    State& state = seller.state();
    if (sale.duty == Sale::Duty::gift) seller.destroy_all(Kind::tut_buygun);
    state.gun = gun;
    // The bought gun is spared here, so the rounds it already had can still be counted below.
    empty_all_guns_but(state, gun);
    // The pointer is followed without a test, so a gun that is put up for sale must have a counter
    // in `ammunition_of`.
    int& held = *ammunition_of(state, gun);
    // With 20 rounds held and a sale of 50, a sale that adds up leaves 70, and one that does not
    // leaves 50.
    held = sale.adds_up ? held + sale.rounds : sale.rounds;
}

// Refills the gun in hand, whichever it is, by the amount in that gun's own row. A gun without a
// counter yields null and is left as it is.
void hand_over_ammunition(Object& seller, Gun /*none*/) {
    if (int* rounds = ammunition_of(seller.state(), seller.state().gun))
        *rounds += row_of(seller.state().gun).refills.from_ammunition_box;
}

// The pause ends first, for the clock that times a power-up is frozen until then.
void hand_over_speed(Object& seller, Gun /*none*/) {
    seller.destroy_all(Kind::pauseshow);
    start_super_speed(seller);
    seller.spawn(Kind::bigafteryellow);
    seller.spawn(Kind::bigafterwhite);
}

void hand_over_steroids(Object& seller, Gun /*none*/) {
    // Ends the pause before the start, in the same order as for the speed.
    seller.destroy_all(Kind::pauseshow);
    start_steroids(seller);
}

// One line of the shop's stock: how it looks, what it costs, what it asks and what happens on a
// yes. `gun` matters only to `hand_over_gun`; the supplies leave it at none, and their functions
// ignore it.
struct Ware {
    Kind button;
    Sprite picture;
    int price;
    Question question;
    std::array<Sound, 2> sounds;
    void (*hand_over)(Object& seller, Gun gun);
    Gun gun = Gun::none;
    Vec question_place = run_question_place;

    // Paid from `zombiebucks`. The releasing cursor keeps its default, so press and release both
    // come through `crosshair_menu`.
    [[nodiscard]] Offer offer() const {
        return {
            &Saved::zombiebucks, price, {question.kind, question_place}, {Kind::ques_nobones, notice_place}};
    }
};

/// A gun is sold as its row says, and called out as it is bought.
Ware ware_of(const GunRow& row) {
    // Throws for a gun without a sale, as the line for the sounds does for one without a voice. A
    // row that gets a sale therefore needs a voice too.
    const Sale& sale = row.sale.value();
    return {.button = sale.button,
            .picture = sale.picture,
            .price = sale.price,
            .question = sale.question,
            .sounds = {row.voice.value(), Sound::pickupsf},
            .hand_over = hand_over_gun,
            .gun = row.gun,
            .question_place = sale.question_place};
}

// The wares that are not guns. They keep the default place for their question, and their sounds
// are played in the order given here.
constexpr Ware supplies[]{
    {.button = Kind::buyammo,
     .picture = Sprite::buyammo,
     .price = 30,
     .question = {.kind = Kind::ques_buyammo,
                  .picture = Sprite::ques_buyammo,
                  .yes = Kind::buyammo_yes,
                  .no = Kind::buyammo_no},
     .sounds = {Sound::pickupsf, Sound::ammogets},
     .hand_over = hand_over_ammunition},
    {.button = Kind::buyspeed,
     .picture = Sprite::buyspeed,
     .price = 15,
     .question = {.kind = Kind::ques_buyspeed,
                  .picture = Sprite::ques_buyspeed,
                  .yes = Kind::speedbuy_yes,
                  .no = Kind::speedbuy_no},
     .sounds = {Sound::zoomzzom, Sound::superspeedvoice},
     .hand_over = hand_over_speed},
    {.button = Kind::buyroids,
     .picture = Sprite::buyroids,
     .price = 100,
     .question = {.kind = Kind::ques_buyroids,
                  .picture = Sprite::ques_buyroids,
                  .yes = Kind::buyroids_yes,
                  .no = Kind::buyroids_no},
     .sounds = {Sound::pickupsf, Sound::steroidsvice},
     .hand_over = hand_over_steroids},
};

// The answer to a yes. The purse is not tested again, since the question opens only when the money
// suffices. `yes` is still used after `destroy()`, so this counts on the object staying usable
// until the function returns.
void buy(Button& yes, const Ware& ware) {
    yes.destroy();
    yes.state().zombiebucks -= ware.price;
    ++yes.state().powerups;
    for (const Sound sound : ware.sounds)
        yes.play(sound);
    // May end the pause, as the two power-ups do.
    ware.hand_over(yes, ware.gun);
    // Saved last, when the payment, the count and the goods are all in the state.
    yes.writevars();
}

/// Past the first waves, a record cannot be bought: the shop only helps a run that trails the best.
bool shop_sells(const State& state, std::optional<Mode> mode) {
    // One is taken off the level before the test, so levels up to 6 are open without a look at the
    // score, and 7 is the first that needs one.
    constexpr int last_open_wave = 5;
    if (mode == Mode::pacifism) return false;
    if (state.level - 1 <= last_open_wave) return true;
    // Without a mode there is no board to compare with, so the last answer stands.
    if (!mode) return state.canbuyitem;

    // `board_of` names the member that holds the mode's best score. Against a best of 1000, a
    // score of 900 sells and 1100 does not; at 1000 the earlier answer is kept.
    const double best = state.*board_of(*mode).best;
    return same(state.levelscore, best) ? state.canbuyitem : state.levelscore < best;
}

// Obeys the flag `canbuyitem` but never sets it. The deciding button must have been created before
// it, or it would go by the answer of an earlier pause.
class WareButton : public ShopButton {
public:
    using ShopButton::ShopButton;

protected:
    void on_create() override {
        if (!state().canbuyitem) destroy();
    }
};

/// Is made first, and decides for the whole shop.
class DecidingButton final : public WareButton {
public:
    using WareButton::WareButton;

private:
    // The flag is set before the base class reads it, so this button also removes itself when its
    // own answer is no. The closed sign then stands in the shop.
    void on_create() override {
        state().canbuyitem = shop_sells(state(), mode_of(room()));
        if (!state().canbuyitem) spawn(Kind::obj_nobuy, {480, 480});
        WareButton::on_create();
    }
};

/// The very first pause makes a gift of its price, which the pause's counters then save.
class GiftButton final : public WareButton {
public:
    using WareButton::WareButton;

private:
    // `firstgun` stays 0 until this button has been destroyed once. Until then the purse grows by
    // exactly the price, so even an empty one can pay for this gun.
    void on_create() override {
        WareButton::on_create();
        if (state().firstgun != 0) return;
        state().zombiebucks += price();
        spawn(Kind::tut_buygun, position + Vec{190, 0});
    }

    // Marks the gift as given whether or not the gun was bought, and takes the hint away with the
    // button.
    void on_destroy() override {
        state().firstgun = 1;
        destroy_all(Kind::tut_buygun);
    }
};

// Shared by both signs, the closed one and the one for pacifism.
constexpr ButtonRule sign_rule{.mouse = Mouse::press_or_release, .pad = Pad::pressed};

// Stands where the wares would be. A click explains why nothing is sold, except in pacifism, where
// the sign becomes `nobuypass` and a click merely makes a sound.
class ClosedSign final : public Button {
public:
    ClosedSign() : Button{sign_rule} {}

private:
    void on_create() override {
        if (mode_of(room()) == Mode::pacifism) change_into(Kind::nobuypass);
    }

    void act() override { spawn(Kind::ques_nobuy, notice_place); }
};

// Registers a ware's button and its question together. The lambda holds a copy of the ware,
// because `ware_of` returns a temporary that is gone once this call ends; a reference would
// dangle.
template <class Class>
void add_ware(Kinds& kinds, const Ware& ware) {
    kinds.add<Class>(ware.button, ware.offer().button_traits(ware.picture), ware.offer());
    add_dialog(kinds, question(ware.question, purchase_question, [ware](Button& yes) { buy(yes, ware); }));
}

} // namespace

// Turns the gun table into buttons, then adds the supplies and the signs. The row's duty picks the
// class, and of these classes only `DecidingButton` refreshes `canbuyitem`, so the shop depends on
// a row with the duty `decide`.
void add_pause_shop(Kinds& kinds) {
    for (const GunRow& row : every_gun()) {
        // Guns without a sale must be skipped here, before `ware_of` asks for the value.
        if (!row.sale) continue;
        switch (row.sale->duty) {
        case Sale::Duty::none: add_ware<WareButton>(kinds, ware_of(row)); break;
        case Sale::Duty::decide: add_ware<DecidingButton>(kinds, ware_of(row)); break;
        case Sale::Duty::gift: add_ware<GiftButton>(kinds, ware_of(row)); break;
        }
    }
    for (const Ware& ware : supplies)
        add_ware<WareButton>(kinds, ware);

    kinds.add<ClosedSign>(Kind::obj_nobuy, button_traits(Sprite::obj_nobuy));
    kinds.add<Button>(Kind::nobuypass, button_traits(Sprite::nobuypass), sign_rule,
                      [](Button& sign) { sign.play(Sound::snd_zombie2); });
}

} // namespace murk
