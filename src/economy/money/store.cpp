// The phones' money room: its header, and its door to the slot machine.

#include "economy/kinds.hpp"
#include "shell/dialog.hpp"

namespace murk {
namespace {

/// iOS has no slot machine: there the coin trade takes its place.
class SlotMachineDoor final : public Button {
public:
    SlotMachineDoor() : Button{{.pad = Pad::released_or_a_held, .lock = Lock::at_action, .pad_delay = 1}} {}

private:
    void on_create() override {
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
        if (below(position.y, rise)) position = {0, rise};
    }

    void on_draw(Canvas& canvas) override {
        if (device() == Device::ios) canvas.sprite({Sprite::store_header_ios, position});
        if (device() == Device::android) canvas.sprite({Sprite::store_header_android, position});
        canvas.sprite({Sprite::store_header, position + Vec{menu_centre.x, 0}});
    }
};

} // namespace

void add_store(Kinds& kinds) {
    kinds.add<StoreHeader>(Kind::storeitems, {.depth = Depth::panel});
    kinds.add<SlotMachineDoor>(Kind::clicktotradecoins, button_traits(Sprite::clicktotradecoins));
}

} // namespace murk
