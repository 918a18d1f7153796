#include "platform/sdl/sdl_system.hpp"

#include "platform/sdl/owned.hpp"

#include <cstdio>
#include <ctime>
#include <random>

namespace murk {

std::filesystem::path find_data_folder(const std::string& application) {
    const Owned<char, SDL_free> base{or_fail(SDL_GetBasePath(), "find the program's folder")};
    const std::filesystem::path program_folder{base.get()};
    for (const auto& folder : {program_folder / "data", program_folder / ".." / "share" / application})
        if (is_directory(folder / "art")) return folder;
    throw std::runtime_error{"the game's data is missing: there is no " + (program_folder / "data").string()};
}

void show_message_box(const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr);
}

int SystemClock::hour() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_hour;
}

std::uint64_t SystemClock::fresh_seed() {
    std::random_device source;
    return std::uint64_t{source()} << 32 | source();
}

void ErrorStreamLog::write(std::string_view message) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
}

void SdlLinks::open(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) log_.write("Cannot open " + url + ": " + SDL_GetError());
}

} // namespace murk
