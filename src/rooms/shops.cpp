/*
 * Lays out the skin shop and the stats room, and supplies the upgrade rows that the tutorial
 * shares. Both rooms start from the common menu controls and then add their own placements, so the
 * order of the calls is the order of the placements.
 */
#include "economy/slides.hpp"
#include "economy/stats.hpp"
#include "rooms/rooms.hpp"

namespace murk {
namespace {

// Two rows of five cards: x runs 196, 418, 640, 862, 1084, and y is 236, then 484. Reordering the
// table moves the cards on screen.
std::vector<Placement> skin_cards() {
    constexpr Kind cheapest_first[2][5]{
        {Kind::obj_skin0_u, Kind::obj_skin1, Kind::obj_skin5, Kind::obj_skin4, Kind::obj_skin6},
        {Kind::obj_skin8, Kind::obj_skin7, Kind::obj_skin9, Kind::obj_skin2, Kind::obj_skin3},
    };
    std::vector<Placement> cards;
    for (double y = 236; const auto& row : cheapest_first) {
        for (double x = 196; const Kind card : row) {
            cards.push_back({card, {x, y}});
            x += 222;
        }
        y += 248;
    }
    cards.push_back({Kind::check_skin});
    return cards;
}

} // namespace

std::vector<Placement> upgrade_controls() {
    std::vector<Placement> controls;
    // Rows follow the order of `stats`, 106 px apart: 170, 276, 382, 488. The button stands in
    // place at once, while the other parts begin at the start of their slides.
    for (double y = 170; const Stat& stat : stats) {
        controls.insert(controls.end(), {{stat.button, {640, y}},
                                         {stat.slider, from_the_right.start_for({254, y})},
                                         {stat.bar, from_the_right.start_for({724, y})},
                                         {stat.plus, from_below.start_for({984, y})}});
        y += 106;
    }
    return controls;
}

void furnish_shops(Content& content) {
    // The cards come after the lock's releaser, so that their brief hold on the lock stands.
    content[Room::skinmenu] = RoomLayout{menu_size, Sprite::skin_shop_backdrop, menu_controls()}
                                  .add(skin_cards())
                                  .add(money_counters());

    content[Room::statslevel] = RoomLayout{menu_size, Sprite::stats_backdrop, menu_controls()}
                                    .add(upgrade_controls())
                                    .add(money_counters())
                                    .add({{Kind::StatPageCheckAch}});
}

} // namespace murk
