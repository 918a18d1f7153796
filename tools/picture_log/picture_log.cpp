// Loaded before a program's libraries, it writes a line for each picture that the program shows to
// the file named by MURK_FRAME_LOG: when it was shown, how long the drawing took, and how many frames
// of the game ran since the one before. Times are nanoseconds of the wall clock, so that a script can
// compare the first picture with the moment it started the program.

#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

long long now() {
    timespec time{};
    clock_gettime(CLOCK_REALTIME, &time);
    return time.tv_sec * 1'000'000'000LL + time.tv_nsec;
}

long long drawing_began = 0;
int frames = 0;

template <class Function>
Function next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

// The game asks for its input once in every frame, and the renderer for its size before it draws.
extern "C" int SDL_PollEvent(SDL_Event* event) {
    static const auto poll = next<int (*)(SDL_Event*)>("SDL_PollEvent");
    const int result = poll(event);
    if (result == 0) ++frames;
    return result;
}

extern "C" int SDL_GetRendererOutputSize(SDL_Renderer* renderer, int* width, int* height) {
    static const auto measure = next<int (*)(SDL_Renderer*, int*, int*)>("SDL_GetRendererOutputSize");
    drawing_began = now();
    return measure(renderer, width, height);
}

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto present = next<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
    static std::FILE* const log = [] {
        const char* path = std::getenv("MURK_FRAME_LOG");
        std::FILE* file = path ? std::fopen(path, "w") : nullptr;
        // Whole lines only: the log is read while the program runs.
        if (file) std::setvbuf(file, nullptr, _IOLBF, 0);
        return file;
    }();
    present(renderer);
    const long long shown = now();
    if (log) std::fprintf(log, "%lld %lld %d\n", shown, shown - drawing_began, frames);
    frames = 0;
}
