// Where two buttons overlap, a click meant for the one on top may land on the one beneath.

#include "player/guns/arsenal.hpp"
#include "support/test.hpp"

namespace murk {
namespace {

using testing::Message;

constexpr Device devices[]{Device::windows, Device::ios, Device::android};

/// Whatever the menu cursor can click.
bool is_button(const World& world, Kind kind) {
    return std::ranges::count(world.kinds().traits(kind).touches, Kind::crosshair_menu) > 0;
}

void expect_no_two_overlap(Play& play) {
    std::vector<const Instance*> buttons;
    for (const Population::Entry& entry : play.world().population().entries())
        if (entry.instance->is_live() && is_button(play.world(), entry.kind))
            buttons.push_back(entry.instance.get());
    for (std::size_t first = 0; first < buttons.size(); ++first)
        for (std::size_t second = first + 1; second < buttons.size(); ++second)
            EXPECT_FALSE(buttons[first]->bounds().overlaps(buttons[second]->bounds()))
                << buttons[first]->kind() << " and " << buttons[second]->kind() << " overlap";
}

/// Where the pause panel's picture leaves room for the shop's buttons: within its frame, and clear of the
/// sign beside the weapons, the skull and crossbones over "Pay with bones".
constexpr Rect shop_frame{64, 66, 800, 848};
constexpr Rect shop_sign{640, 345, 780, 580};
constexpr Kind supplies[]{Kind::buyammo, Kind::buyspeed, Kind::buyroids};

std::vector<Kind> shop_buttons() {
    std::vector<Kind> buttons(std::begin(supplies), std::end(supplies));
    for (const GunRow& row : every_gun())
        if (row.sale) buttons.push_back(row.sale->button);
    return buttons;
}

/// Adds to `seen` each of the shop's buttons that the panel shows.
void expect_room_on_the_panel(Play& play, std::set<Kind>& seen) {
    const std::vector<Kind> buttons = shop_buttons();
    for (const Population::Entry& entry : play.world().population().entries()) {
        if (!entry.instance->is_live() || std::ranges::count(buttons, entry.kind) == 0) continue;
        seen.insert(entry.kind);
        const Rect bounds = entry.instance->bounds();
        EXPECT_TRUE(bounds.united(shop_frame).size() == shop_frame.size())
            << entry.kind << " reaches over the edge of the shop's panel";
        EXPECT_FALSE(bounds.overlaps(shop_sign)) << entry.kind << " covers the sign on the shop's panel";
    }
}

// Once they have slid into place; in a play room also on its pause screen and its death screen.
TEST(Buttons, NoTwoOfAnyRoomOverlap) {
    constexpr int frames_to_settle = 120;
    std::set<Kind> on_the_panel;
    for (const Device device : devices)
        for (std::size_t index = 0; index < room_names().size(); ++index) {
            const auto room = static_cast<Room>(index);
            if (!is_entered_on(room, device)) continue;
            SCOPED_TRACE(Message{} << room << " on " << device);
            Play play{{.firstpause = 1}, room, {.device = device}};
            for (int frame = 0; frame < frames_to_settle && play.room() == room; ++frame)
                play.run();
            if (play.room() != room) continue;
            expect_no_two_overlap(play);
            if (!play.exists(Kind::checkifdead)) continue;

            SCOPED_TRACE("its pause, then its death screen");
            play.click(Kind::pause).run(frames_to_settle);
            expect_no_two_overlap(play);
            expect_room_on_the_panel(play, on_the_panel);
            play.click(Kind::pause_closepause).run(2);
            play.state().health = -30;
            play.run(frames_to_settle + 10);
            ASSERT_TRUE(play.exists(Kind::youdiedshow));
            expect_no_two_overlap(play);
        }
    for (const Kind button : shop_buttons())
        EXPECT_TRUE(on_the_panel.contains(button)) << button << " is never on the shop's panel";
}

} // namespace
} // namespace murk
