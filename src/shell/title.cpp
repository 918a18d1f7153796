/*
 * Waits on the title for a click or a pad button, then opens the tutorial or the menu by way of a
 * one-frame alarm. Meanwhile it logs in to the games service, and the reply with the player's
 * details sets off the requests for scores, challenges, friends and progress.
 */
#include "shell/button.hpp"
#include "shell/kinds.hpp"
#include "shell/mode.hpp"

namespace murk {
namespace {

class StartPrompt final : public Object {
    enum Alarm { start };

    void on_create() override {
        ports().games_service.log_in();
        // A lock still held from an earlier room would make `ask_to_start` ignore every click.
        state().questionask.free();
        readvars();
        writevars();
        animation_speed = 0.1;
    }

    void on_room_start() override { world().reseed(); }

    void on_input() override {
        if (input().mouse().released) ask_to_start();
        if (input().key(Key::enter).pressed) world().restart_game();
    }

    void on_step() override {
        if (pad_clicks(input(), Pad::released)) ask_to_start();
    }

    void on_alarm(int /*start*/) override {
        // Only exactly 0 leads to the tutorial; any other saved value counts as finished.
        go_to(state().finishtutorial == 0 ? tutorial_room(device()) : Room::menuroom);
    }

    void on_reply(const Reply& reply) override {
        // The source is tested first, so an equal id in a reply from elsewhere is not mistaken for
        // the player's details.
        if (reply.source != Reply::Source::games_service ||
            reply.values.number("id") != GamesService::player_info_reply)
            return;

        constexpr int first_row = 1;
        constexpr int last_row = 100;
        GamesService& service = ports().games_service;
        if (device() == Device::android)
            service.load_leaderboard(setting(no_escape_leaderboard), first_row, last_row, /*filter=*/0);
        else
            service.load_leaderboard("leaderboard1id", first_row, last_row, /*filter=*/1);
        service.load_challenges();
        service.load_friends();
        service.load_progress();
    }

    void ask_to_start() {
        // A request made while the lock is held is dropped, not kept for later.
        if (!state().questionask.is_held()) arm(start, 1);
    }
};

} // namespace

void add_title(Kinds& kinds) {
    kinds.add<StartPrompt>(Kind::mainclicktostart, {.sprite = Sprite::sprtaptostart, .depth = Depth::label});
}

} // namespace murk
