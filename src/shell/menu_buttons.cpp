/*
 * Defines the menu buttons that lead to other rooms, plus the one that asks about deleting
 * progress. Two tables hold the plain links, and each row becomes a Button with a rule for how it
 * is pressed and a handler for what follows. The two sliding cards and the delete button are added
 * singly, because their rules or targets don't fit a table.
 */
#include "shell/dialog.hpp"
#include "shell/kinds.hpp"
#include "shell/menu_slides.hpp"
#include "shell/mode.hpp"

namespace murk {
namespace {

/// A button that only leads to another room.
struct Link {
    Kind kind;
    Sprite sprite;
    Room target;
    // Only add_link reads this; a shortcut plays the shot whatever its row says.
    bool fires_shot = false;
};

constexpr Link links[]{
    {Kind::object108, Sprite::object108, Room::levelselectings},
    {Kind::clicktopacisve, Sprite::clicktopacisve, Room::selectPAC},
    {Kind::clicklevelstats, Sprite::clicklevelstats, Room::statslevel, true},
    {Kind::clickoptions, Sprite::clickoptions, Room::skinobones},
    {Kind::clickleader, Sprite::clickleader, Room::leaderroom, true},
    {Kind::object211, Sprite::clickleader, Room::leaderroom},
    {Kind::clickgearoptions, Sprite::clickgearoptions, Room::optionsroom},
    {Kind::clickcreditsroom, Sprite::clickcreditsroom, Room::creditsroom},
};

/// These skip the mode pick, and so lead to the phones' rooms on every device.
constexpr Link shortcuts[]{
    {Kind::object111, Sprite::object108, Room::playroom},
    {Kind::passicnevctt, Sprite::clicktopacisve, Room::pacifistroom},
};

void add_link(Kinds& kinds, const Link& link) {
    constexpr ButtonRule rule{.mouse_delay = 1, .pad_delay = 1};
    // The handler holds its own copy of the link, since it runs long after this call has returned.
    kinds.add<Button>(link.kind, button_traits(link.sprite), rule, [link](Button& button) {
        if (link.fires_shot) button.play(Sound::menuegunshotsnd);
        button.go_to(link.target);
    });
}

// The flash and the shot come at the press and the room changes a frame later, so the old room
// still has a frame with the flash in it. The later handler is given the button again and so
// captures only the target.
void add_shortcut(Kinds& kinds, const Link& link) {
    constexpr ButtonRule rule{.pad = Pad::none, .lock = Lock::ignored};
    kinds.add<Button>(link.kind, button_traits(link.sprite), rule, [target = link.target](Button& button) {
        button.spawn(Kind::flashmenys, {});
        button.play(Sound::menuegunshotsnd);
        button.in_next_frame([target](Button& later) { later.go_to(target); });
    });
}

// The two cards share every rule except the slide, which comes from the shared list of slides so
// that the rooms can place them to match.
constexpr ButtonRule hub_card(Slide slide) {
    return {
        .pad = Pad::shoulder_pressed_or_others_held, .lock = Lock::ignored, .mouse_delay = 1, .slide = slide};
}

constexpr ButtonRule delete_rule{
    .pad = Pad::released_or_a_held, .lock = Lock::at_action, .mouse_delay = 1, .pad_delay = 1};

} // namespace

void add_menu_buttons(Kinds& kinds) {
    for (const Link& link : links)
        add_link(kinds, link);
    for (const Link& link : shortcuts)
        add_shortcut(kinds, link);

    kinds.add<Button>(Kind::obj_gotoskins, button_traits(Sprite::obj_gotoskins), hub_card(skins_card_slide),
                      [](Button& card) { card.go_to(Room::skinmenu); });
    kinds.add<Button>(Kind::obj_gotomoney, button_traits(Sprite::obj_gotomoney), hub_card(money_card_slide),
                      [](Button& card) { card.go_to(money_room(card.device())); });
    // This erases nothing by itself: it opens the question, and the progress goes only on a yes.
    kinds.add<Button>(Kind::clickinidelete, button_traits(Sprite::clickinidelete), delete_rule,
                      [](Button& button) { button.spawn(Kind::ques_delete, menu_centre); });
}

} // namespace murk
