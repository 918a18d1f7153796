/*
 * Runs the achievements page: a grid of icons and a text box that explains the one touched or
 * clicked. achievement_icons gives the placements, while add_achievements_page defines what the
 * icons do; both walk the same two tables, medals first. A medal icon reads its flag in
 * state().ach to choose its picture and wording, and both sorts of icon write to the box through
 * fill_text_box.
 */
#include "achievements/page.hpp"

#include "achievements/kinds.hpp"
#include "shell/button.hpp"

namespace murk {
namespace {

// Until the achievement is held, the icon keeps spr_ach0, with which it is registered; earned then
// replaces it.
struct Medal {
    Kind icon;
    Sprite earned;
    Sprite wording;
};

/// By achievement, from 1.
constexpr Medal medals[]{
    {Kind::obj_ach1, Sprite::spr_ach1, Sprite::text_ach1},
    {Kind::obj_ach2, Sprite::spr_ach2, Sprite::text_ach2},
    {Kind::obj_ach3, Sprite::spr_ach3, Sprite::text_ach3},
    {Kind::obj_ach4, Sprite::spr_ach4, Sprite::text_ach4},
    {Kind::obj_ach5, Sprite::spr_ach5, Sprite::text_ach5},
    {Kind::obj_ach6, Sprite::spr_ach6, Sprite::text_ach6},
    {Kind::obj_ach7, Sprite::spr_ach7, Sprite::text_ach7},
    {Kind::obj_ach8, Sprite::spr_ach8, Sprite::text_ach8},
    {Kind::obj_ach9, Sprite::spr_ach9, Sprite::text_ach9},
    {Kind::obj_ach10, Sprite::spr_ach10, Sprite::text_ach10},
    {Kind::obj_ach11, Sprite::spr_ach11, Sprite::text_ach11},
    {Kind::obj_ach12, Sprite::spr_ach12, Sprite::text_ach12},
    {Kind::obj_ach13, Sprite::spr_ach13, Sprite::text_ach13},
    {Kind::obj_ach14, Sprite::spr_ach14, Sprite::text_ach14},
    {Kind::obj_ach15, Sprite::spr_ach15, Sprite::text_ach15},
    {Kind::obj_ach16, Sprite::spr_ach16, Sprite::text_ach16},
    {Kind::obj_ach17, Sprite::spr_ach17, Sprite::text_ach17},
    {Kind::obj_ach18, Sprite::spr_ach18, Sprite::text_ach18},
    {Kind::obj_ach19, Sprite::spr_ach19, Sprite::text_ach19},
    {Kind::obj_ach20, Sprite::spr_ach20, Sprite::text_ach20},
    {Kind::obj_ach21, Sprite::spr_ach21, Sprite::text_ach21},
};

constexpr int icons_in_a_row = 8;

/// These only fill the last row.
constexpr Kind vacant_icons[]{Kind::obj_ach22, Kind::obj_ach23, Kind::obj_ach24};

// The frames of a medal's wording, and those of the text box's own picture.
enum WordingFrame { earned_frame, not_earned_frame };
enum TextBoxFrame { introduction_frame, vacant_frame };

void fill_text_box(const Object& by, Sprite picture, int picture_frame) {
    by.each(Kind::obj_achtext, [&](Instance& box) { box.show(picture, picture_frame, 0); });
}

class TextBox final : public Object {
    void on_create() override { show(sprite, introduction_frame, 0); }
};

class MedalIcon final : public Object {
public:
    MedalIcon(int number, const Medal& medal) : number_{number}, medal_{medal} {}

private:
    void on_create() override {
        // All 21 medal icons run this, so the number test leaves the page with one log-in.
        if (number_ == 1) ports().games_service.log_in();
    }

    void on_input() override {
        if (!mouse_clicks(*this, Mouse::press)) return;
        spawn(Kind::obj_menuspark, world().pointer());
        explain();
    }

    void on_step() override {
        // Tested in each step, so a medal lights up even if it is earned while the page is open.
        if (is_earned()) show(medal_.earned, 0, 1);
    }

    void on_touch(Instance& /*cursor*/) override { explain(); }

    [[nodiscard]] bool is_earned() const { return state().ach[number_] == 1; }
    void explain() const {
        // The frame is chosen at the moment of the call; a medal earned later changes the text at
        // the next touch or click.
        fill_text_box(*this, medal_.wording, is_earned() ? earned_frame : not_earned_frame);
    }

    int number_;
    Medal medal_;
};

class VacantIcon final : public Object {
    void on_input() override {
        if (mouse_clicks(*this, Mouse::press)) explain();
    }

    void on_touch(Instance& /*cursor*/) override { explain(); }

    void explain() const { fill_text_box(*this, Sprite::obj_achtext, vacant_frame); }
};

} // namespace

std::vector<Placement> achievement_icons(Vec corner, double spacing) {
    std::vector<Placement> icons;
    const auto place = [&](Kind icon) {
        // The size before the push is the index of the new icon: the tenth sees 9, which gives row
        // 1, column 1, so one spacing right of the corner and one below it.
        const int row = static_cast<int>(icons.size()) / icons_in_a_row;
        const int column = static_cast<int>(icons.size()) % icons_in_a_row;
        icons.push_back({icon, corner + Vec{column * spacing, row * spacing}});
    };
    for (const Medal& medal : medals)
        place(medal.icon);
    // Coming after the 21 medals, these get indices 21 to 23: row 2, columns 5 to 7.
    for (const Kind icon : vacant_icons)
        place(icon);
    return icons;
}

void add_achievements_page(Kinds& kinds) {
    kinds.add<TextBox>(Kind::obj_achtext, {.sprite = Sprite::obj_achtext, .depth = Depth::label});
    // Row order alone ties a medal to its flag: the first row gets number 1, and a row that is
    // moved would light up for another achievement.
    for (int number = 1; const Medal& medal : medals)
        kinds.add<MedalIcon>(medal.icon, button_traits(Sprite::spr_ach0), number++, medal);
    for (const Kind icon : vacant_icons)
        kinds.add<VacantIcon>(icon, button_traits(Sprite::spr_ach0));
}

} // namespace murk
