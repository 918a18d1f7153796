#pragma once

#include "platform/ports/input_event.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace murk {

class Window {
public:
    virtual ~Window() = default;

    virtual void enter_full_screen() = 0;
    [[nodiscard]] virtual bool is_full_screen() const = 0;
    [[nodiscard]] virtual Vec size() const = 0;
    /// The system pointer, in window pixels.
    [[nodiscard]] virtual Vec pointer() const = 0;
    virtual void place_pointer(Vec at) = 0;
    /// Lets go of the textures that are no longer drawn.
    virtual void flush_textures() = 0;
};

class Controls {
public:
    virtual ~Controls() = default;

    /// Appends what has happened since the last call.
    virtual void poll(std::vector<InputEvent>& events) = 0;
    /// Both motors of the gamepad, from 0 to 1, until the next call.
    virtual void rumble(double level) = 0;
};

/// All but `notify` return only when the player has answered.
class SystemDialogs {
public:
    virtual ~SystemDialogs() = default;

    /// A cancelled prompt returns `fallback`.
    [[nodiscard]] virtual std::string prompt(std::string_view question, std::string_view fallback) = 0;
    [[nodiscard]] virtual bool confirm(std::string_view question) = 0;
    virtual void tell(std::string_view message) = 0;
    virtual void notify(std::string_view message) = 0;
};

class Links {
public:
    virtual ~Links() = default;

    virtual void open(const std::string& url) = 0;
};

class Log {
public:
    virtual ~Log() = default;

    virtual void write(std::string_view message) = 0;
};

class Clock {
public:
    virtual ~Clock() = default;

    /// Of the local day, from 0 to 23.
    [[nodiscard]] virtual int hour() const = 0;
    [[nodiscard]] virtual std::uint64_t fresh_seed() = 0;
};

} // namespace murk
