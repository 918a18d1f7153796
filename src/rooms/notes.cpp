/*
 * Fills the content table with the tutorial's note rooms. A helper gives most of them a page,
 * their own contents, a next button and a cursor; the room for the first upgrade is put together
 * separately, from the same upgrade rows that the stats room uses.
 */
#include "tutorial/notes.hpp"

#include "rooms/rooms.hpp"
#include "shell/dialog.hpp"

namespace murk {
namespace {

/// There is no back button: the notes are read to their end.
RoomLayout note(Sprite page, const std::vector<Placement>& contents = {}) {
    return RoomLayout{menu_size, page, contents}.add(
        {{Kind::tut_next, next_button_place}, {Kind::crosshair_menu, menu_centre}});
}

} // namespace

void furnish_notes(Content& content) {
    content[Room::room_tut_finish] = note(Sprite::congratulation_backdrop,
                                          {{Kind::congratsobj, congratulation_slide.start_for({868, 326})}})
                                         .add(money_counters());
    content[Room::freepower_note] = note(Sprite::upgrades_note, money_counters());
    // Built without note(), which would add the next button. The lock's releaser and the cursor
    // therefore have to be listed here by hand.
    content[Room::tut_freepower] = RoomLayout{menu_size, Sprite::first_upgrade_backdrop, upgrade_controls()}
                                       .add({
                                           {Kind::tut_pickupgrade, {72, 329}},
                                           {Kind::freegold_thentut},
                                           {Kind::buttonreset},
                                           {Kind::crosshair_menu, menu_centre},
                                       })
                                       .add(money_counters());
    content[Room::rtut_gold] = note(Sprite::money_note, money_counters());
    // With the contents left empty, this room holds just the next button and the cursor.
    content[Room::rtut_pause] = note(Sprite::pause_note);

    content[Room::rtut_ded] = note(Sprite::death_note, money_counters());
    content[Room::rtut_leader] = note(Sprite::records_note, {{Kind::finishedleaderboards}});
}

} // namespace murk
