#include "platform/sdl/sdl_system.hpp"

#include "platform/sdl/owned.hpp"

#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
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

namespace {

/// Of the process that shows a box, while one is shown; 0 otherwise.
std::atomic<pid_t> box_owner = 0;

/// SDL shows a box from a process of its own, which would stay on the screen after the game if nothing
/// ended it: the box's process ends with the game.
void end_with_the_box_owner() {
    const pid_t owner = box_owner;
    if (owner == 0) return;
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != owner) ::_exit(1);
}

} // namespace

void show_message_box(const std::string& title, const std::string& text) {
    static const int watched = ::pthread_atfork(nullptr, nullptr, end_with_the_box_owner);
    box_owner = watched == 0 ? ::getpid() : 0;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr);
    box_owner = 0;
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
