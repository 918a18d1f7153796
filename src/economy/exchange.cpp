/*
 * Runs the store's trades between gold and bones. A trade button checks the balance and spawns the
 * question only if it suffices; a yes runs sell_bones or buy_bones, and both end in settle, which
 * moves the amounts, starts the streams and calls writevars. settle makes no check of its own, so
 * it counts on the button having done so before the question opened. The bones button's picture,
 * its question and the payout all come from rate_in, which keeps them in step.
 */
#include "economy/kinds.hpp"
#include "shell/dialog.hpp"

namespace murk {
namespace {

constexpr int bones_per_trade = 100;
// Buying takes 50 gold for 100 bones, while selling as many brings 10, or 25 in slotsroom_PC.
constexpr int gold_price_of_bones = 50;

/// What the bones fetch, and the pictures that say so.
struct Rate {
    int gold;
    Sprite button;
    Sprite question;
};

constexpr Rate rate_in(Room room) {
    if (room == Room::slotsroom_PC) return {25, Sprite::clicktotrade_bones25, Sprite::spr_bones25};
    return {10, Sprite::clicktotrade_bones, Sprite::ques_bones100};
}

struct Trade {
    // Both amounts are signed: selling in slotsroom_PC is 25 and -100, which turns 40 gold and 130
    // bones into 65 and 30.
    int gold;
    int bones;
    Kind paying_counter;
    Kind payment; ///< The stream that leaves that counter,
    Kind returns; ///< and the one that comes back.
};

void settle(Button& yes, const Trade& trade) {
    // The lines below go on using yes, so they rely on destroy not ending the object at once.
    yes.destroy();
    yes.state().zombiecoins += trade.gold;
    yes.state().zombiebucks += trade.bones;
    yes.spawn(trade.payment, yes.the(trade.paying_counter).position);
    // One returning stream for each bones button in the room, starting from that button.
    yes.each(Kind::clicktotrade_bones, [&](Instance& button) { yes.spawn(trade.returns, button.position); });
    yes.spawn(Kind::bigafteryellow);
    yes.play(Sound::moneyocllects);
    yes.writevars();
}

void sell_bones(Button& yes) {
    settle(yes, {rate_in(yes.room()).gold, -bones_per_trade, Kind::zombiebuckshowing, Kind::createbones,
                 Kind::createcoins});
}

void buy_bones(Button& yes) {
    settle(yes, {-gold_price_of_bones, bones_per_trade, Kind::zombiecoinshowing2, Kind::createcoins2,
                 Kind::createbones2});
}

class BonesTradeButton final : public Button {
public:
    BonesTradeButton() : Button{{}} {}

private:
    // Replaces the sprite given in add_exchange, which fits only the lower rate.
    void on_create() override { sprite = rate_in(room()).button; }

    void act() override {
        // Exactly 100 bones are enough; 99 bring outbones.
        spawn(state().zombiebucks < bones_per_trade ? Kind::outbones : Kind::ques_bones100, menu_centre);
    }
};

constexpr ButtonRule coin_trade_rule{
    .pad = Pad::released_or_a_held, .lock = Lock::at_action, .mouse_delay = 1, .pad_delay = 1};

void offer_bones(Button& button) {
    // At 49 gold the refusal opens, at 50 the question.
    const bool too_few = button.state().zombiecoins < gold_price_of_bones;
    button.spawn(too_few ? Kind::ques_nocoins : Kind::ques_coins50, menu_centre);
}

/// iOS has no slot machine: there the coin trade takes its place.
class SlotMachineDoor final : public Button {
public:
    SlotMachineDoor() : Button{{.pad = Pad::released_or_a_held, .lock = Lock::at_action, .pad_delay = 1}} {}

private:
    void on_create() override {
        // That kind is registered below as a plain Button that runs offer_bones.
        if (device() == Device::ios) change_into(Kind::tradingcoins);
    }

    void act() override { go_to(on_windows() ? Room::slotsroom_PC : Room::slotsroom); }
};

class StoreHeader final : public Object {
    static constexpr double rise = 35;

    void on_create() override { move(Heading::up, rise); }

    void on_input() override {
        if (input().key(Key::space).held) world().restart_game();
    }

    /// It never stops: once at the top, it is set back by one move in every frame.
    void on_step() override {
        // Putting it at 35 lets the next move of 35 land on exactly 0, whatever height it came
        // from.
        if (below(position.y, rise)) position = {0, rise};
    }

    void on_draw(Canvas& canvas) override {
        if (device() == Device::ios) canvas.sprite({Sprite::store_header_ios, position});
        if (device() == Device::android) canvas.sprite({Sprite::store_header_android, position});
        canvas.sprite({Sprite::store_header, position + Vec{menu_centre.x, 0}});
    }
};

std::vector<Answer> yes_or_no(Kind yes, Kind no, Button::Action on_yes) {
    // The no answer is given no action here, so it leaves both balances alone.
    return {{yes, Sprite::answer_yes, {118, -18}, std::move(on_yes)}, {no, Sprite::answer_no, {118, 64}}};
}

} // namespace

void add_exchange(Kinds& kinds) {
    kinds.add<StoreHeader>(Kind::storeitems, {.depth = Depth::panel});
    kinds.add<BonesTradeButton>(Kind::clicktotrade_bones, button_traits(Sprite::clicktotrade_bones));
    kinds.add<SlotMachineDoor>(Kind::clicktotradecoins, button_traits(Sprite::clicktotradecoins));
    kinds.add<Button>(Kind::tradingcoins, button_traits(Sprite::tradingcoins), coin_trade_rule, offer_bones);

    add_dialog(kinds, {.kind = Kind::ques_bones100,
                       .picture = Sprite::ques_bones100,
                       .answers = yes_or_no(Kind::bones100_yes, Kind::bones100_no, sell_bones),
                       .on_open = [](Object& panel) { panel.sprite = rate_in(panel.room()).question; }});
    add_dialog(kinds, {.kind = Kind::ques_coins50,
                       .picture = Sprite::ques_coins50,
                       .answers = yes_or_no(Kind::coins50_yes, Kind::coins50_no, buy_bones)});
    add_dialog(kinds, {.kind = Kind::ques_nocoins,
                       .picture = Sprite::ques_nocoins,
                       .answers = {{Kind::nocoins_ok, Sprite::answer_ok, {118, 18}}},
                       .opening_sounds = {Sound::snd_zombie1, Sound::s_pistolshot, Sound::menuswish}});
}

} // namespace murk
