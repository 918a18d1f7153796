#pragma once

#include "platform/standin/board_service_stand_in.hpp"
#include "shell/save_file.hpp"

#include <array>

namespace murk {

/// The files that the game keeps in its save folder. The folder is locked for each, what killed writers
/// left unfinished of each is cleared at the start, and no other file is written there but the lock
/// file, running.lock, that older builds look for.
inline constexpr std::array<std::string_view, 2> saved_files{settings_file_name,
                                                             BoardServiceStandIn::file_name};

} // namespace murk
