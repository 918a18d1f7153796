#pragma once

#include "platform/ports/audio.hpp"
#include "platform/ports/desktop.hpp"
#include "platform/ports/files.hpp"
#include "platform/ports/services.hpp"

namespace murk {

enum class Device : std::uint8_t { windows = 0, ios = 3, android = 4 };

/// All that a game can reach of the world outside.
struct Ports {
    Device device;
    Window& window;
    Audio& audio;
    Controls& controls;
    Files& files;
    Clock& clock;
    SystemDialogs& dialogs;
    Links& links;
    Log& log;
    Http& http;
    GamesService& games_service;
    AdNetwork& ads;
};

} // namespace murk
