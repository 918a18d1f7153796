/*
 * Answers logins through the reply queue and writes calls to the log, both only when the device is
 * not Windows. A login waits in a flag until the next `collect`, so several requests between two
 * collections get a single reply.
 */
#include "platform/standin/games_service_stand_in.hpp"

#include "platform/frame/reals.hpp"

#include <utility>

namespace murk {

void GamesServiceStandIn::collect(std::vector<Reply>& replies) {
    // The request moves to the second flag, which keeps `log_in` out of the log until a `collect`
    // has passed without a new request.
    login_asked_last_frame_ = std::exchange(login_asked_, false);
    if (login_asked_last_frame_ && is_available())
        replies.push_back({Reply::Source::games_service, {{{"id", player_info_reply}}}});
}

void GamesServiceStandIn::log_in() {
    // Some screens ask in every frame, which would flood the log.
    if (!login_asked_last_frame_) note("log in");
    login_asked_ = true;
}

void GamesServiceStandIn::post_achievement(std::string_view id, double percent) {
    note("post achievement " + std::string{id} + ' ' + to_text(percent));
}

void GamesServiceStandIn::post_score(std::string_view leaderboard, double score) {
    note("post score " + std::string{leaderboard} + ' ' + to_text(score));
}

void GamesServiceStandIn::load_leaderboard(std::string_view leaderboard, int first_row, int last_row,
                                           int filter) {
    note("load leaderboard " + std::string{leaderboard} + " rows " + to_text(first_row) + '-' +
         to_text(last_row) + " filter " + to_text(filter));
}

void GamesServiceStandIn::note(const std::string& call) {
    if (is_available()) log_.write("games service: " + call);
}

} // namespace murk
