/*
 * Leads from a menu room back to its parent, by click, Escape or the gamepad's B or X. The parents
 * form a fixed table, and the button does nothing in a room that has none. Clicks and the pad's
 * buttons act one frame later through the base class's alarm, Escape at once.
 */
#include "shell/button.hpp"
#include "shell/kinds.hpp"

namespace murk {
namespace {

// Repeated steps climb towards the main room: slotsroom, buyroom, skinobones, menuroom, mainroom.
constexpr std::optional<Room> parent_of(Room room) {
    switch (room) {
    case Room::menuroom: return Room::mainroom;
    case Room::creditsroom: return Room::optionsroom;
    case Room::slotsroom:
    case Room::earngoldroom: return Room::buyroom;
    case Room::slotsroom_PC:
    case Room::buyroom: return Room::skinobones;
    case Room::optionsroom:
    case Room::statslevel:
    case Room::levelselectings:
    case Room::selectPAC:
    case Room::skinobones:
    case Room::skinmenu:
    case Room::leaderroom:
    case Room::leader_2:
    case Room::leader_3:
    case Room::achiev_1: return Room::menuroom;
    default: return std::nullopt;
    }
}

class BackButton final : public Button {
public:
    BackButton()
        : Button{{.pad = Pad::released_or_a_held, .lock = Lock::ignored, .mouse_delay = 1, .pad_delay = 1}} {}

private:
    void act() override {
        if (const auto parent = parent_of(room())) go_to(*parent);
    }

    void on_input() override {
        // Without this call the override would cut off mouse clicks.
        Button::on_input();
        // In the main menu, Escape asks whether to quit.
        if (input().key(Key::escape).released && room() != Room::menuroom) act();
    }

    void on_step() override {
        // Works wherever the cursor is, unlike the pad's clicks in the rule, which need it on the
        // button.
        if (input().pad(PadButton::b).released || input().pad(PadButton::x).released) arm(delay_over, 1);
    }
};

} // namespace

void add_back_button(Kinds& kinds) {
    kinds.add<BackButton>(Kind::object107, button_traits(Sprite::object107));
}

} // namespace murk
