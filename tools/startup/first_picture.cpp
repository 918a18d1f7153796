// Loaded before a program's libraries, it tells on stderr when that program first showed a picture,
// as seconds of the wall clock, so that a script can compare it with the moment it started the program.

#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>
#include <ctime>

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    using Present = void (*)(SDL_Renderer*);
    static const auto present = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    static bool has_told = false;
    present(renderer);
    if (has_told) return;
    has_told = true;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::fprintf(stderr, "first picture at %lld.%09ld\n", static_cast<long long>(now.tv_sec), now.tv_nsec);
}
