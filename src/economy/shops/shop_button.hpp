#pragma once

#include "shell/button.hpp"

namespace murk {

/// What a shop's button asks for, and which dialog it opens where.
struct Offer {
    double Saved::*purse;
    int price;
    Placement question;
    Placement notice;                             ///< For when the money falls short.
    Kind releasing_cursor = Kind::crosshair_menu; ///< The layer that the gamepad's release comes through.

    [[nodiscard]] Traits button_traits(Sprite sprite) const;
};

/// Never sells by itself: a press with enough money asks, and a release with too little says so.
class ShopButton : public Object {
public:
    explicit ShopButton(const Offer& offer) : offer_{offer} {}

protected:
    [[nodiscard]] int price() const { return offer_.price; }

private:
    [[nodiscard]] virtual bool is_sold_out() const { return false; }

    void on_input() override;
    void on_touch(Instance& cursor) override;

    void ask_if_affordable() const;
    void refuse_if_too_dear() const;
    void open(const Placement& dialog) const;

    Offer offer_;
};

} // namespace murk
