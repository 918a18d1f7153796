/*
 * Defines the screen where a mode is chosen, and the sale of Cornered. Each button starts a play
 * room that fits the device, except that Cornered first looks at corneredyes and at the coins, and
 * may open one of two questions instead. A yes to the purchase sets corneredyes, which is also
 * what the two panels watch to change their pictures.
 */
#include "shell/dialog.hpp"
#include "shell/kinds.hpp"
#include "shell/menu_slides.hpp"
#include "shell/mode.hpp"

namespace murk {
namespace {

constexpr int cornered_price = 150;

/// One half of the list of modes, which looks different once Cornered is unlocked.
class ModePanel final : public SlideIn {
public:
    ModePanel(Slide slide, Sprite unlocked) : SlideIn{slide}, unlocked_{unlocked} {}

private:
    // Looked at in every frame and not just on creation, so a purchase made while the list is on
    // screen shows at once.
    void on_begin_step() override {
        if (state().corneredyes != 0) sprite = unlocked_;
    }

    Sprite unlocked_;
};

// With the mode as a template argument, each use is a plain function that can be handed over as a
// handler.
template <Mode mode>
void start(Button& button) {
    button.go_to(play_room(mode, button.device()));
}

void start_no_escape(Button& button) {
    start<Mode::no_escape>(button);
    // Not saved here: it lasts if the play room saves before it loads.
    if (button.on_windows()) button.state().corneredyes = 1;
}

// The order matters: an owned mode starts whatever the coins are. Otherwise 149 coins lead to the
// question about missing gold, and 150 are just enough for the offer.
void start_or_offer_cornered(Button& button) {
    if (button.state().corneredyes != 0)
        button.in_next_frame(start<Mode::cornered>);
    else if (button.state().zombiecoins < cornered_price)
        button.spawn(Kind::ques_nocornered, menu_centre);
    else
        button.spawn(Kind::ques_buycornered, menu_centre);
}

// The price is not compared again here, because this question opens only when the coins suffice.
// With exactly 150 the player is left with 0.
void buy_cornered(Button& yes) {
    yes.destroy();
    yes.state().zombiecoins -= cornered_price;
    yes.state().corneredyes = 1;
    yes.play(Sound::pickupsf);
    yes.play(Sound::snd_cornerd);
    yes.spawn(Kind::cornered_purchase_award);
    // Comes after both changes, so that the payment and the unlocking reach the save together.
    yes.writevars();
    yes.spawn(Kind::flashmenys, {500, 500});
}

void go_for_gold(Button& answer) {
    answer.go_to(money_room(answer.device()));
    close_dialog(answer);
}

} // namespace

void add_mode_pick(Kinds& kinds) {
    kinds.add<ModePanel>(Kind::levelpicking, {.sprite = Sprite::levelpicking, .depth = Depth::panel},
                         mode_pictures_slide, Sprite::spr_picklevel);
    kinds.add<ModePanel>(Kind::levelpickingtext, {.sprite = Sprite::levelpickingtext, .depth = Depth::panel},
                         mode_captions_slide, Sprite::spr_picktext);

    kinds.add<Button>(Kind::picklevel1, button_traits(Sprite::picklevel1),
                      ButtonRule{.pad = Pad::pressed, .mouse_delay = 1, .pad_delay = 1}, start_no_escape);
    // This rule names no delay: a question opens straight away, and the handler itself waits a
    // frame when it starts the mode.
    kinds.add<Button>(Kind::picklevel2, button_traits(Sprite::picklevel2), ButtonRule{.pad = Pad::pressed},
                      start_or_offer_cornered);
    kinds.add<Button>(
        Kind::paclevel, button_traits(Sprite::paclevel),
        ButtonRule{.mouse = Mouse::press, .pad = Pad::pressed, .mouse_delay = 2, .pad_delay = 1},
        start<Mode::pacifism>);

    add_dialog(kinds, question({Kind::ques_buycornered, Sprite::ques_buycornered, Kind::buycornered_yes,
                                Kind::buycornered_no},
                               purchase_question, buy_cornered));
    // Its yes is an OK, and its no goes for the gold that is missing.
    add_dialog(kinds, question({Kind::ques_nocornered, Sprite::ques_nocornered, Kind::nocornered_yes,
                                Kind::nocornered_no, Sprite::answer_ok, Sprite::nocornered_no},
                               purchase_question, close_dialog, go_for_gold));
}

} // namespace murk
