#include "economy/slides.hpp"
#include "rooms/rooms.hpp"

namespace murk {
namespace {

/// Higher than in other menus, so that the winnings can rise beneath the bones without covering them.
constexpr double slot_counters_y = 8;

/// The counters that a trade's coins and bones fly to.
std::vector<Placement> trade_counters(double y) {
    return {{Kind::zombiebuckshowing, {90, y}},
            {Kind::drawzombiebucks},
            {Kind::zombiecoinshowing2, {1235, y}},
            {Kind::drawcoin2}};
}

RoomLayout slot_room(Vec prize_card) {
    // The stake's coins fly a fixed distance: from the gold counter, that just takes them to the coin slot.
    const Vec machine = from_below.start_for({70, -60});
    return {menu_size,
            Sprite::slots_backdrop,
            {
                {Kind::object580, from_the_left.start_for(prize_card)},
                {Kind::slotmachine, machine},
                {Kind::numscram_a, machine + Vec{442, 382}},
                {Kind::numscram_b, machine + Vec{570, 382}},
                {Kind::numscram_c, machine + Vec{698, 382}},
                {Kind::slot_lever, machine},
            }};
}

} // namespace

void furnish_money_rooms(Content& content) {
    content[Room::slotsroom] =
        slot_room({205, 372}).add(money_counters(slot_counters_y)).add(menu_controls());

    content[Room::slotsroom_PC] =
        slot_room({1132, 412})
            .add({
                {Kind::clicktotrade_bones, {205, 372}},
                {Kind::gamblePC, {1140, 165}},
                {Kind::mainmenu_coinshow, from_above.start_for({1235, slot_counters_y})},
            })
            .add(trade_counters(slot_counters_y))
            .add(menu_controls());

    // The free-gold door ignores the dialog lock, so it keeps clear of where the answers appear.
    content[Room::buyroom] = {menu_size,
                              Sprite::exchange_backdrop,
                              {
                                  {Kind::storeitems, {0, 420}},
                                  {Kind::clicktotrade_bones, {465, 296}},
                                  {Kind::clicktotradecoins, {465, 502}},
                                  {Kind::obj_forfreebee, {1010, 399}},
                              }};
    content[Room::buyroom].add(trade_counters(30)).add(menu_controls());

    content[Room::earngoldroom] = {menu_size,
                                   Sprite::free_gold_backdrop,
                                   {
                                       {Kind::o_control},
                                       {Kind::obj_faceme, from_the_left.start_for({365, 200})},
                                       {Kind::obj_twit, from_the_left.start_for({365, 356})},
                                       {Kind::obj_inst, from_the_left.start_for({365, 512})},
                                       {Kind::obj_quob, from_the_right.start_for({915, 200})},
                                       {Kind::obj_ads, from_the_right.start_for({915, 434})},
                                   }};
    content[Room::earngoldroom].add(money_counters()).add(menu_controls());
}

} // namespace murk
