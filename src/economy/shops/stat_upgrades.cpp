/*
 * Sells permanent improvements of the player's stats for coins. Each row of `stats` yields a
 * button and a question, and a yes raises the stat by one step. A button whose stat is at its
 * limit opens nothing, while too small a purse leads to a dialog that can go to the money room.
 */
#include "economy/kinds.hpp"
#include "economy/shops/shop_button.hpp"
#include "economy/stats.hpp"
#include "shell/mode.hpp"

namespace murk {
namespace {

// A gamepad's release comes through `crosswhite_menu` here, so `button_traits` adds that layer to
// the touches.
Offer offer_of(const Stat& stat) {
    return {&Saved::zombiecoins,
            Stat::price,
            {stat.question.kind, menu_centre},
            {Kind::ques_moregold, menu_centre},
            Kind::crosswhite_menu};
}

class UpgradeButton final : public ShopButton {
public:
    explicit UpgradeButton(const Stat* stat) : ShopButton{offer_of(*stat)}, stat_{*stat} {}

private:
    // Checked by `ShopButton::open` for the question and the notice alike.
    [[nodiscard]] bool is_sold_out() const override { return !stat_.can_improve(state()); }

    const Stat& stat_;
};

void upgrade(Button& yes, const Stat& stat) {
    yes.destroy_all(Kind::tut_pickupgrade);
    yes.destroy();
    // The step may be negative: damage goes from 1 to 1.25, but health from 1 to 0.88. This must
    // come before `celebrate_upgrade`, whose flash reads the value.
    yes.state().*stat.value += stat.step;
    yes.state().zombiecoins -= Stat::price;
    celebrate_upgrade(yes, stat);
    yes.play(stat.fanfare);
    yes.play(Sound::pickupsf);
    yes.writevars();
}

// Which room sells coins depends on the device.
void fetch_gold(Button& buy) {
    buy.go_to(money_room(buy.device()));
}

} // namespace

void add_stat_upgrades(Kinds& kinds) {
    constexpr QuestionStyle side_by_side{.yes = {0, 40}, .no = {186, 40}, .scale = 0.75};

    for (const Stat& stat : stats) {
        kinds.add<UpgradeButton>(stat.button, offer_of(stat).button_traits(stat.button_picture), &stat);
        // Captures the row by reference, which holds because `stats` has static storage.
        const auto on_yes = [&stat](Button& yes) { upgrade(yes, stat); };
        add_dialog(kinds, question(stat.question, side_by_side, on_yes));
    }
    // Its yes is an OK, and its no buys the gold that is missing.
    add_dialog(kinds, question({Kind::ques_moregold, Sprite::ques_moregold, Kind::moregold_ok,
                                Kind::moregold_buy, Sprite::answer_ok, Sprite::answer_buy},
                               side_by_side, close_dialog, fetch_gold));
}

} // namespace murk
