/*
 * Defines the buttons of the score board and achievement rooms. Arrows step through a fixed row of
 * rooms, while the other two buttons lead out to a web page or to the iOS games service. Which
 * board is meant follows from the room that the button stands in, so the buttons hold no board of
 * their own.
 */
#include "runend/board_client.hpp"
#include "runend/kinds.hpp"
#include "runend/slides.hpp"
#include "shell/button.hpp"

namespace murk {
namespace {

/// Left to right.
constexpr Room pages[]{Room::achiev_1, Room::leaderroom, Room::leader_2, Room::leader_3};

constexpr ButtonRule service_rule{.pad = Pad::none, .lock = Lock::ignored, .slide = service_button_slide};

class Arrow final : public Button {
public:
    explicit Arrow(int step) : Button{{.lock = Lock::ignored}}, step_{step} {}

private:
    void act() override {
        if (!was_clicked_by_pad()) play(Sound::s_pistolshot);
        // A room that is not listed gives index 4, one past the end. That is why `here` is checked
        // as well as the target: from such a room a step of -1 would otherwise land on leader_3.
        // From leader_2, index 2, a step of 1 leads to leader_3; from there the next index is 4,
        // and the click changes nothing.
        const auto here = std::ranges::find(pages, room()) - pages;
        const auto is_page = [](auto index) { return 0 <= index && index < std::ssize(pages); };
        if (is_page(here) && is_page(here + step_)) go_to(pages[here + step_]);
    }

    int step_;
};

/// Leads to the whole of a board: its web page, or on iOS the games service's own lists.
class FullBoardButton final : public Button {
public:
    FullBoardButton() : Button{service_rule} {}

private:
    void on_create() override {
        Button::on_create();
        if (device() == Device::ios) sprite = Sprite::spr_leader;
    }

    void act() override {
        if (device() != Device::ios) open_web_page();
        spawn(Kind::obj_menuspark, world().pointer());
        if (device() != Device::ios) return;
        ports().games_service.log_in();
        ports().games_service.show_leaderboards();
    }

    void open_web_page() const {
        const Board* board = std::ranges::find(boards, room(), &Board::room);
        // achiev_1 is among the pages but has no board, so there is no web page to open from it.
        if (board == std::end(boards)) return;
        if (setting(board_host).empty())
            ports().dialogs.tell("No online board is set.");
        else
            ports().links.open(board_url(*this, board->web_page));
    }
};

class ExperienceButton final : public Button {
public:
    ExperienceButton() : Button{service_rule} {}

private:
    void on_create() override {
        Button::on_create();
        // Gone at once on other devices, which is why act() can use the games service without
        // asking for the device.
        if (device() != Device::ios) destroy();
    }

    void act() override {
        spawn(Kind::obj_menuspark, world().pointer());
        GamesService& service = ports().games_service;
        service.log_in();
        service.post_score("grp.achievementxp", state().achxp);
        service.show_leaderboards();
    }
};

} // namespace

void add_board_buttons(Kinds& kinds) {
    kinds.add<Arrow>(Kind::leaderswitch_left, button_traits(Sprite::leaderswitch_left), -1);
    kinds.add<Arrow>(Kind::leaderswitch_right, button_traits(Sprite::leaderswitch_right), 1);
    kinds.add<FullBoardButton>(Kind::obj_extendedclick, button_traits(Sprite::spr_extended50));
    kinds.add<ExperienceButton>(Kind::obj_extendedachive, button_traits(Sprite::spr_acheeve));
}

} // namespace murk
