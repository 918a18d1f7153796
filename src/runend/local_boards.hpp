#pragma once

#include "platform/standin/board_service_stand_in.hpp"
#include "runend/board.hpp"

namespace murk {

/// The service for when no host is set, which knows the game's boards by their tokens.
[[nodiscard]] inline BoardServiceStandIn local_boards(Files& files, const Settings& settings) {
    BoardServiceStandIn::Names names;
    for (const Board& board : boards)
        names.emplace(settings[board.token], board.name);
    return {files, std::move(names)};
}

} // namespace murk
