#pragma once

#include "platform/frame/world.hpp"
#include "shell/save_file.hpp"
#include "shell/settings.hpp"

namespace murk {

/// One whole game. It shares nothing with another but what their ports share.
class Game {
public:
    Game(Content content, const Ports& ports);

    void tick();

    State state;
    SaveFile save_file;
    const Settings settings;
    World world;
};

} // namespace murk
