#pragma once

#include "platform/ports/geometry.hpp"
#include "platform/ports/reply.hpp"

namespace murk {

/// Every request gets exactly one reply, with "id" (the request's), "status" (the HTTP status, or 0
/// if there was no complete answer in time) and "result" (the body).
class Http : public ReplySource {
public:
    /// Starts a POST with an empty body and returns its id, which is above 0.
    virtual int post(const std::string& url) = 0;

    [[nodiscard]] static Reply reply(double id, double status, std::string body) {
        return {Reply::Source::http, {{{"id", id}, {"status", status}, {"result", std::move(body)}}}};
    }
};

class GamesService : public ReplySource {
public:
    /// The "id" of the reply that follows a login.
    static constexpr double player_info_reply = 1002;

    virtual void log_in() = 0;
    [[nodiscard]] virtual bool is_available() const = 0;
    virtual void post_achievement(std::string_view id, double percent) = 0;
    virtual void post_score(std::string_view leaderboard, double score) = 0;
    virtual void show_leaderboards() = 0;
    virtual void load_leaderboard(std::string_view leaderboard, int first_row, int last_row, int filter) = 0;
    virtual void load_challenges() = 0;
    virtual void load_friends() = 0;
    virtual void load_progress() = 0;
};

/// Its replies carry "id", "type" and, for loads, "loaded".
class AdNetwork : public ReplySource {
public:
    static constexpr double reply_id = 9817;

    virtual void set_up(std::string_view interstitial_id, std::string_view app_id) = 0;
    virtual void load_interstitial() = 0;
    virtual void show_interstitial() = 0;
    virtual void load_rewarded_video(std::string_view id) = 0;
    virtual void show_rewarded_video() = 0;

    virtual void add_banner(std::string_view id, int type) = 0;
    virtual void move_banner(Vec to) = 0;
    virtual void remove_banner() = 0;
    [[nodiscard]] virtual Vec banner_size() const = 0;

    // The device's own ad display, which has numbered slots.
    virtual void show_slot(int slot, Vec at) = 0;
    virtual void move_slot(int slot, Vec to) = 0;
    virtual void hide_slot(int slot) = 0;
    [[nodiscard]] virtual Vec slot_size(int slot) const = 0;
};

} // namespace murk
