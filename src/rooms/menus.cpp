/*
 * Lays out the start-up rooms, the title, the main menu and the rooms around it, each as a size, a
 * backdrop and a list of placements. Most go through `menu`, which appends the shared controls,
 * and some then chain the money counters onto the result. A placement that goes through
 * `start_for` is put where its slide begins, worked out from the point given here; the others
 * stand at the plain point. The controls and counters are also helpers for other files that
 * furnish rooms.
 */
#include "economy/slides.hpp"
#include "rooms/rooms.hpp"
#include "runend/slides.hpp"
#include "shell/dialog.hpp"
#include "shell/menu_slides.hpp"

namespace murk {
namespace {

// The room's own contents come first and the shared controls after them; whatever a caller chains
// on with `add` follows both.
RoomLayout menu(Sprite backdrop, const std::vector<Placement>& contents) {
    return RoomLayout{menu_size, backdrop, contents}.add(menu_controls());
}

// These rooms bypass `menu`, so they hold no shared controls unless they list them. The first two
// have no menu crosshair at all.
void furnish_start_up(Content& content) {
    content[Room::Init] = {menu_size,
                           Sprite::loading_backdrop,
                           {{Kind::oLoad, {545, 384}}, {Kind::first_object_in_first_room_new}}};

    content[Room::roomquobrix_new] = {menu_size,
                                      Sprite::logo_backdrop,
                                      {
                                          {Kind::quobrixlogoanimation, {640, 300}},
                                          {Kind::quobrixnext},
                                          {Kind::soundcheck},
                                          {Kind::flushshit},
                                      }};

    // Lists `buttonreset` and `crosshair_menu` by hand, because `menu` would also place
    // `object107`, which this room goes without.
    content[Room::mainroom] = {
        menu_size,
        Sprite::title_backdrop,
        {
            {Kind::mainclicktostart, {640, 674}},
            {Kind::obj_zombanimation, {362, 640}},
            {Kind::obj_rain_generator, menu_centre - Vec{500, 500}}, // So that its lightning is centred.
            {Kind::soiundplay},
            {Kind::soundcheck},
            {Kind::exitgame},
            {Kind::buttonreset},
            {Kind::crosshair_menu, menu_centre},
            {Kind::flushshit},
        }};
}

void furnish_picks(Content& content) {
    // Each opens with a flash, which ends the title's rain before a run can begin.
    content[Room::levelselectings] =
        menu(Sprite::pick_backdrop,
             {
                 {Kind::levelpicking, mode_pictures_slide.start_for({397, 376})},
                 {Kind::levelpickingtext, mode_captions_slide.start_for({883, 376})},
                 {Kind::picklevel1, {990, 316}},
                 {Kind::picklevel2, {990, 564}},
                 {Kind::flashmenys},
             })
            .add(money_counters());

    // The two figures are placed through their slides, while `paclevel` has a plain point between
    // them.
    content[Room::selectPAC] = menu(Sprite::pacifism_backdrop,
                                    {
                                        {Kind::finishdude, finish_figure_slide.start_for({195, 400})},
                                        {Kind::object104, pursuer_slide.start_for({1066, 440})},
                                        {Kind::paclevel, {640, 570}},
                                        {Kind::flashmenys},
                                    })
                                   .add(money_counters());
}

} // namespace

// The hub relies on the crosshair starting at the centre, in the gap between its cards. Another
// start point here would move it in every room that uses these controls.
std::vector<Placement> menu_controls() {
    return {{Kind::buttonreset}, {Kind::object107, {80, 655}}, {Kind::crosshair_menu, menu_centre}};
}

// The height moves both counters together, while their x stays at 1235 and 90. The rooms in this
// file pass no height and so take the default of the declaration.
std::vector<Placement> money_counters(double y) {
    return {{Kind::mainmenu_coinshow, from_above.start_for({1235, y})},
            {Kind::mainmenu_zombieshow, from_above.start_for({90, y})}};
}

// An assignment replaces a room's whole layout, so extra placements must be chained on before it.
// The rooms set here are all different, which leaves the order of the steps free.
void furnish_menus(Content& content) {
    furnish_start_up(content);
    furnish_picks(content);

    // The buttons run down a slant: from {972, 322} to {927, 592} each is 90 lower and 15 further
    // left than the one before, as 412 + 90 = 502 and 957 - 15 = 942. A button that is moved down
    // has to move left by a sixth of that to stay in line.
    content[Room::menuroom] = menu(Sprite::menu_backdrop,
                                   {
                                       {Kind::object106, hero_slide.start_for({370, 450})},
                                       {Kind::object108, {990, 216}},
                                       {Kind::tut_firstgame, {660, 216}},
                                       {Kind::clicktopacisve, {972, 322}},
                                       {Kind::clicklevelstats, {957, 412}},
                                       {Kind::clickoptions, {942, 502}},
                                       {Kind::clickleader, {927, 592}},
                                       {Kind::clickgearoptions, {1200, 655}},
                                       {Kind::soiundplay},
                                       {Kind::soundcheck},
                                       {Kind::exitgame},
                                   })
                                  .add(money_counters());

    // The switches ignore the dialog lock, so they keep clear of where the delete question's answers appear.
    content[Room::optionsroom] = menu(Sprite::options_backdrop, {
                                                                    {Kind::obj_soundcontrl, {640, 208}},
                                                                    {Kind::obj_musiccontl, {640, 302}},
                                                                    {Kind::clickcreditsroom, {640, 446}},
                                                                    {Kind::clickinidelete, {640, 540}},
                                                                    {Kind::soundcheck},
                                                                });

    // An empty list does not make an empty room: `menu` still adds the shared controls.
    content[Room::creditsroom] = menu(Sprite::credits_backdrop, {});

    // The cursor starts in the gap between the cards, where an A that is still held cannot click either.
    content[Room::skinobones] = menu(Sprite::hub_backdrop,
                                     {
                                         {Kind::obj_gotoskins, skins_card_slide.start_for({405, 376})},
                                         {Kind::obj_gotomoney, money_card_slide.start_for({875, 376})},
                                         {Kind::gamblePC, {1085, 190}},
                                     })
                                    .add(money_counters());
}

} // namespace murk
