/*
 * Builds the content in one pass: first an object with the names, the sprite table and blank
 * rooms, then the kinds of each folder, then the room layouts. Each step fills the same object
 * through a reference.
 */
#include "rooms/game_content.hpp"

#include "achievements/kinds.hpp"
#include "economy/kinds.hpp"
#include "enemies/kinds.hpp"
#include "player/guns/arsenal.hpp"
#include "player/kinds.hpp"
#include "rooms/rooms.hpp"
#include "runend/kinds.hpp"
#include "shell/kinds.hpp"
#include "tutorial/kinds.hpp"

namespace murk {

Content game_content() {
    // Every named room starts as a bare layout of menu size, which the furnishing functions
    // replace by assigning to the room.
    Content content{Kinds{kind_names()}, std::vector<RoomLayout>(room_names().size(), {menu_size}),
                    sprite_table()};
    // Stains and puddles are faint blurred blobs, and the floor of a long wave holds hundreds of them.
    content.soft_layers = {Depth::stain, Depth::stain, 0.5};

    add_shell_kinds(content.kinds, loops_silenced_by(&Silencers::pause));
    add_achievements_kinds(content.kinds);
    add_player_kinds(content.kinds);
    add_enemies_kinds(content.kinds);
    add_runend_kinds(content.kinds);
    add_economy_kinds(content.kinds);
    add_tutorial_kinds(content.kinds);

    furnish_menus(content);
    furnish_arenas(content);
    furnish_boards(content);
    furnish_money_rooms(content);
    furnish_shops(content);
    furnish_notes(content);
    return content;
}

} // namespace murk
