/*
 * Parses the settings text once, when constructed, and answers every question from that copy; an
 * absent or unrecognised device counts as Windows, and an absent service key gives its fallback.
 */
#include "shell/settings.hpp"

#include "shell/save_file.hpp"

namespace murk {

Settings::Settings(Files& files) : ini_{files.read(settings_file_name).text} {}

Device Settings::device() const {
    const auto name = ini_.find("Platform", "device");
    if (name == "ios") return Device::ios;
    if (name == "android") return Device::android;
    return Device::windows;
}

std::string Settings::operator[](const ServiceSetting& setting) const {
    return std::string{ini_.find("Services", setting.key).value_or(setting.fallback)};
}

} // namespace murk
