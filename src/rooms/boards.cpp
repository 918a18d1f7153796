#include "achievements/page.hpp"
#include "rooms/rooms.hpp"
#include "runend/slides.hpp"

namespace murk {
namespace {

constexpr Placement left_arrow{Kind::leaderswitch_left, {100, 346}};
constexpr Placement right_arrow{Kind::leaderswitch_right, {1180, 346}};

/// The ranks, the medals and the plate for the best score are in the backdrop.
RoomLayout score_board(Sprite backdrop, Kind top_ten, Kind best_score) {
    return RoomLayout{menu_size, backdrop}
        .add({
            {top_ten, {450, 71}},
            {best_score, {583, 615}},
            {Kind::obj_extendedclick, service_button_slide.start_for({922, 642})},
            left_arrow,
        })
        .add(menu_controls());
}

/// The icons stand on the emblems that the backdrop holds for them.
RoomLayout achievements_page() {
    return RoomLayout{menu_size, Sprite::achievements_backdrop}
        .add(achievement_icons({255, 183}, 110))
        .add({
            {Kind::obj_achtext, {640, 540}},
            {Kind::showscore_ach, {200, 630}},
            {Kind::obj_extendedachive, service_button_slide.start_for({936, 654})},
            {Kind::flushshit}, // Each wording that was read is an atlas.
            right_arrow,
        })
        .add(menu_controls());
}

} // namespace

void furnish_boards(Content& content) {
    content[Room::achiev_1] = achievements_page();
    content[Room::leaderroom] =
        score_board(Sprite::no_escape_board_backdrop, Kind::object103, Kind::showhighest).add({right_arrow});
    content[Room::leader_2] =
        score_board(Sprite::cornered_board_backdrop, Kind::cornered_scoreshow, Kind::showhighest_cornered)
            .add({right_arrow});
    content[Room::leader_3] =
        score_board(Sprite::pacifism_board_backdrop, Kind::pacivescoreshotw, Kind::showhighestpassive);
}

} // namespace murk
