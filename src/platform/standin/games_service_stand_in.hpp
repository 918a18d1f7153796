/*
 * Implements the games service port with two login flags and a log instead of a real service. The
 * plain calls go through `note`, while a login is remembered until `collect` confirms it.
 */
#pragma once

#include "platform/ports/ports.hpp"

namespace murk {

/// Takes the place of a phone's games service: it logs each call and confirms each login.
class GamesServiceStandIn final : public GamesService {
public:
    GamesServiceStandIn(Device device, Log& log) : device_{device}, log_{log} {}

    void collect(std::vector<Reply>& replies) override;
    void log_in() override;
    // Gates both the log and the login reply. On Windows a login still sets its flag, but nothing
    // comes of it.
    [[nodiscard]] bool is_available() const override { return device_ != Device::windows; }
    void post_achievement(std::string_view id, double percent) override;
    void post_score(std::string_view leaderboard, double score) override;
    void show_leaderboards() override { note("show leaderboards"); }
    void load_leaderboard(std::string_view leaderboard, int first_row, int last_row, int filter) override;
    void load_challenges() override { note("load challenges"); }
    void load_friends() override { note("load friends"); }
    void load_progress() override { note("load progress"); }

private:
    void note(const std::string& call);

    Device device_;
    // Held by reference, so the log must outlive this object.
    Log& log_;
    bool login_asked_ = false;
    bool login_asked_last_frame_ = false;
};

} // namespace murk
