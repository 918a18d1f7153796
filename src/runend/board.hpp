#pragma once

#include "shell/mode.hpp"
#include "shell/settings.hpp"
#include "shell/state.hpp"

namespace murk {

/// The online score board service, as host or host:port. Without one, the boards are kept locally.
inline constexpr ServiceSetting board_host{"board_host", ""};

/// Where the scores of one mode are kept and shown.
struct Board {
    std::string_view name;
    double Saved::*best;
    Room room;
    ServiceSetting token; ///< Its fallback is no secret: it only tells the local boards apart.
    std::string_view web_page;
    ServiceSetting android_leaderboard;
    std::string_view ios_leaderboard;
};

/// In the order of Mode.
inline constexpr Board boards[]{
    {.name = "No Escape",
     .best = &Saved::highscorez,
     .room = Room::leaderroom,
     .token = {"board_token1", "00000000000000000000000001"},
     .web_page = "/Murkvandel-No-Escape",
     .android_leaderboard = no_escape_leaderboard,
     .ios_leaderboard = "grp.noescapemurkvandel"},
    {.name = "Cornered",
     .best = &Saved::highscorez3,
     .room = Room::leader_2,
     .token = {"board_token3", "00000000000000000000000003"},
     .web_page = "/Murkvandel-Cornered",
     .android_leaderboard = {"leaderboard_id3", "murkvandel.cornered"},
     .ios_leaderboard = "grp.corneredmurkvandel"},
    {.name = "Pacifism",
     .best = &Saved::highscorez2,
     .room = Room::leader_3,
     .token = {"board_token2", "000000000000000000000000002"},
     .web_page = "/Zombies-Murkvandel-Pacifism-Leaderboard",
     .android_leaderboard = {"leaderboard_id2", "murkvandel.pacifism"},
     .ios_leaderboard = "grp.noescapepacifism"},
};

constexpr const Board& board_of(Mode mode) {
    return boards[index_of(mode)];
}

} // namespace murk
