/*
 * Turns clicks on a ware into one of two dialogs, and takes no money itself. Mouse and gamepad
 * lead to the same two tests: a press can open the question, a release the notice. Both end in
 * `open`, which has the last word.
 */
#include "economy/shops/shop_button.hpp"

namespace murk {

Traits Offer::button_traits(Sprite sprite) const {
    // The qualifier reaches the free function, which this member's name hides.
    Traits traits = murk::button_traits(sprite);
    // A release through another cursor layer can only be noticed if the button also touches that
    // layer.
    if (releasing_cursor != Kind::crosshair_menu) traits.touches.push_back(releasing_cursor);
    return traits;
}

void ShopButton::on_input() {
    if (mouse_clicks(*this, Mouse::press)) ask_if_affordable();
    if (mouse_clicks(*this, Mouse::release)) refuse_if_too_dear();
}

void ShopButton::on_touch(Instance& cursor) {
    if (cursor.is(Kind::crosshair_menu) && pad_clicks(input(), Pad::pressed)) ask_if_affordable();
    if (cursor.is(offer_.releasing_cursor) && pad_clicks(input(), Pad::released)) refuse_if_too_dear();
}

void ShopButton::ask_if_affordable() const {
    // A purse that holds exactly the price is enough: 50 buys a ware for 50.
    if (!below(state().*offer_.purse, offer_.price)) open(offer_.question);
}

void ShopButton::refuse_if_too_dear() const {
    if (below(state().*offer_.purse, offer_.price)) open(offer_.notice);
}

void ShopButton::open(const Placement& dialog) const {
    // Nothing opens while `questionask` is held or the ware is sold out, not even the notice.
    if (!state().questionask.is_held() && !is_sold_out()) world().spawn(dialog);
}

} // namespace murk
