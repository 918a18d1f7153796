#pragma once

#include "platform/frame/ini.hpp"
#include "platform/ports/ports.hpp"

namespace murk {

/// A host, token, id or account name: its key in `[Services]`, and what it is unless given there.
struct ServiceSetting {
    std::string_view key;
    std::string_view fallback;
};

/// No Escape's board in the games service of Android.
inline constexpr ServiceSetting no_escape_leaderboard{"leaderboard_id1", "murkvandel.no_escape"};

/// The sections of the settings file that are written by hand, as they stood at the start.
class Settings {
public:
    explicit Settings(Files& files);

    [[nodiscard]] Device device() const;
    [[nodiscard]] std::string operator[](const ServiceSetting& setting) const;

private:
    Ini ini_;
};

} // namespace murk
