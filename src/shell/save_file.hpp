#pragma once

#include "platform/frame/ini.hpp"
#include "shell/state.hpp"

namespace murk {

class Files;

inline constexpr std::string_view settings_file_name = "game_settings.ini";

/// The saved values in their section of the settings file; the rest of the file is left as it is.
/// Some rooms load and save in every frame, so the text is parsed only when it has changed, and
/// written only when a value has.
class SaveFile {
public:
    explicit SaveFile(Files& files) : files_{files} {}

    /// While saves are failing, it gives what was last to be saved.
    [[nodiscard]] Saved load();
    void save(const Saved& values);
    /// Takes the section out, so that every value is back at its default.
    void erase();

    /// From here on a save only takes note, and `release` writes the last one: a frame holds its saves,
    /// so that a nuke which kills a crowd writes the file once rather than once for every death.
    void hold() { is_holding_ = true; }
    void release();

private:
    void store(const Saved& values);
    [[nodiscard]] bool read();
    void write();

    Files& files_;
    std::optional<std::string> text_; ///< As last seen on disk; nothing until it could be read.
    Ini ini_;
    Saved stored_;             ///< What `ini_` holds.
    bool is_complete_ = false; ///< `ini_` has a number under every key.
    std::optional<Saved> unsaved_;
    bool is_blind_ = false; ///< Play began from the defaults, which must not replace a file that was there.
    bool is_holding_ = false;
    std::optional<Saved> held_;
};

} // namespace murk
