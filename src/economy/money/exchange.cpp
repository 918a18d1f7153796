// The trades of bones for gold and of gold for bones.

#include "economy/kinds.hpp"
#include "shell/dialog.hpp"

namespace murk {
namespace {

// Buying 100 bones costs 50 gold and selling them brings 10, so a round trip loses 40.
constexpr int bones_per_trade = 100;
constexpr int gold_for_bones = 10;
constexpr int gold_price_of_bones = 50;

/// The bones fetch more in this room, and its pictures say so.
constexpr Room bonus_room = Room::slotsroom_PC;
// Paid on top of `gold_for_bones`: 10 + 15 = 25. That is still below the 50 that the bones cost,
// so buying to sell here gains nothing.
constexpr int bonus_gold = 15;

constexpr Question bones_sale{Kind::ques_bones100, Sprite::ques_bones100, Kind::bones100_yes,
                              Kind::bones100_no};
constexpr Question bones_purchase{Kind::ques_coins50, Sprite::ques_coins50, Kind::coins50_yes,
                                  Kind::coins50_no};

// `gold` and `bones` are changes to the balances, so the side that is paid is negative.
struct Trade {
    int gold;
    int bones;
    Kind paying_counter;
    Kind payment; ///< The stream that leaves that counter,
    Kind returns; ///< and the one that comes back.
};

// Does not check the balance; the button that opened the question has done so. The answer is
// destroyed first but used to the end, so this relies on `destroy` leaving it usable until the
// call returns. Whichever way the trade goes, the returning stream starts at the bones button.
void settle(Button& yes, const Trade& trade) {
    yes.destroy();
    yes.state().zombiecoins += trade.gold;
    yes.state().zombiebucks += trade.bones;
    yes.spawn(trade.payment, yes.the(trade.paying_counter).position);
    yes.each(Kind::clicktotrade_bones, [&](Instance& button) { yes.spawn(trade.returns, button.position); });
    yes.spawn(Kind::bigafteryellow);
    yes.play(Sound::moneyocllects);
    yes.writevars();
}

// In the bonus room the rest is added after `settle` has saved, hence the second save. With 500
// bones and 30 gold, the first leaves 400 and 40, the second 400 and 55.
void sell_bones(Button& yes) {
    settle(yes,
           {gold_for_bones, -bones_per_trade, Kind::zombiebuckshowing, Kind::createbones, Kind::createcoins});
    if (yes.room() != bonus_room) return;
    yes.state().zombiecoins += bonus_gold;
    yes.writevars();
}

void buy_bones(Button& yes) {
    settle(yes, {-gold_price_of_bones, bones_per_trade, Kind::zombiecoinshowing2, Kind::createcoins2,
                 Kind::createbones2});
}

class BonesTradeButton final : public Button {
public:
    BonesTradeButton() : Button{{}} {}

private:
    void on_create() override {
        if (room() == bonus_room) sprite = Sprite::clicktotrade_bones25;
    }

    // Exactly 100 bones are enough. This is the check that keeps `settle` from taking the balance
    // below zero.
    void act() override {
        spawn(state().zombiebucks < bones_per_trade ? Kind::outbones : Kind::ques_bones100, menu_centre);
    }
};

constexpr ButtonRule coin_trade_rule{
    .pad = Pad::released_or_a_held, .lock = Lock::at_action, .mouse_delay = 1, .pad_delay = 1};

void offer_bones(Button& button) {
    const bool too_few = button.state().zombiecoins < gold_price_of_bones;
    button.spawn(too_few ? Kind::ques_nocoins : Kind::ques_coins50, menu_centre);
}

} // namespace

void add_exchange(Kinds& kinds) {
    kinds.add<BonesTradeButton>(Kind::clicktotrade_bones, button_traits(Sprite::clicktotrade_bones));
    kinds.add<Button>(Kind::tradingcoins, button_traits(Sprite::tradingcoins), coin_trade_rule, offer_bones);

    Dialog sale = question(bones_sale, purchase_question, sell_bones);
    // The room is tested for the button, for this panel and for the payment in `sell_bones`; the
    // three have to agree, or the picture promises another sum than is paid.
    sale.on_open = [](Object& panel) {
        if (panel.room() == bonus_room) panel.sprite = Sprite::spr_bones25;
    };
    add_dialog(kinds, std::move(sale));
    add_dialog(kinds, question(bones_purchase, purchase_question, buy_bones));
    add_dialog(kinds, {.kind = Kind::ques_nocoins,
                       .picture = Sprite::ques_nocoins,
                       .answers = {{Kind::nocoins_ok, Sprite::answer_ok, only_answer}},
                       .opening_sounds = {Sound::snd_zombie1, Sound::s_pistolshot, Sound::menuswish}});
}

} // namespace murk
