/*
 * Builds the board service's addresses and sends its two requests, posting a score and asking for
 * the top ten. Both return a BoardRequest whose id the caller keeps to recognise the reply.
 */
#include "runend/board_client.hpp"

#include "platform/frame/url.hpp"

namespace murk {
namespace {

BoardRequest send(const Object& sender, const Board& board, const std::string& query) {
    // Only the token is encoded here; `query` is appended as it is, so callers must encode their
    // own values.
    const std::string token = percent_encoded(sender.setting(board.token));
    return {sender.ports().http.post(board_url(sender, "/handle_score.php?tagid=" + token + query))};
}

} // namespace

BoardRequest scr_update_board(const Object& sender, const Board& board, std::string_view name, double score) {
    return send(sender, board, "&player=" + percent_encoded(name) + "&score=" + to_text(std::round(score)));
}

BoardRequest scr_get_board(const Object& sender, const Board& board) {
    return send(sender, board, "&getscore=10");
}

std::string board_url(const Object& asker, std::string_view path) {
    return "http://" + asker.setting(board_host).append(path);
}

} // namespace murk
