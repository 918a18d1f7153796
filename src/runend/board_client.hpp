#pragma once

#include "runend/board.hpp"
#include "shell/object.hpp"

namespace murk {

/// A request that has been sent, by which its reply is told from all others.
struct BoardRequest {
    int id = 0;

    [[nodiscard]] bool is_answered_by(const Reply& reply) const {
        return reply.source == Reply::Source::http && reply.values.number("id") == id;
    }
};

// Both return at once.
[[nodiscard]] BoardRequest scr_update_board(const Object& sender, const Board& board, std::string_view name,
                                            double score);
[[nodiscard]] BoardRequest scr_get_board(const Object& sender, const Board& board);

/// The address of a path on the service's host.
[[nodiscard]] std::string board_url(const Object& asker, std::string_view path);

} // namespace murk
