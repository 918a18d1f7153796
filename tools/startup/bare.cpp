// The least that a program on the game's libraries does to show a picture: the yardstick for the
// game's own start. It opens a window as the game does, shows the picture and waits to be closed.
// Given a second picture, it is the yardstick for drawing instead: every frame it lays the first
// picture twice over the whole window and a thousand of the second about it, until it is closed.

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>

namespace {

constexpr int sprites = 1000;
constexpr float sprite_size = 64;

void draw_busy_frame(SDL_Renderer* renderer, SDL_Texture* layer, SDL_Texture* sprite, Uint64 frame) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, layer, nullptr, nullptr);
    SDL_SetTextureAlphaMod(layer, 128);
    SDL_RenderCopy(renderer, layer, nullptr, nullptr);
    SDL_SetTextureAlphaMod(layer, 255);
    for (int each = 0; each < sprites; ++each) {
        // Scattered over the window, each on a small circle of its own.
        const double turn = 0.05 * static_cast<double>(frame) + each;
        const SDL_FRect area{static_cast<float>((each * 7919 % width) + 20 * std::cos(turn)),
                             static_cast<float>((each * 104'729 % height) + 20 * std::sin(turn)), sprite_size,
                             sprite_size};
        SDL_RenderCopyExF(renderer, sprite, nullptr, &area, turn * 10, nullptr, SDL_FLIP_NONE);
    }
    SDL_RenderPresent(renderer);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s PICTURE [SPRITE]\n", argv[0]);
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "%s: %s\n", argv[0], SDL_GetError());
        return 1;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Rect desk{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &desk);
    SDL_Window* window = SDL_CreateWindow(
        "Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, SDL_min(1280, desk.w), SDL_min(720, desk.h),
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    SDL_Texture* picture = renderer ? IMG_LoadTexture(renderer, argv[1]) : nullptr;
    SDL_Texture* sprite = argc == 3 && picture ? IMG_LoadTexture(renderer, argv[2]) : nullptr;
    if (!picture || (argc == 3 && !sprite)) {
        std::fprintf(stderr, "%s: %s\n", argv[0], SDL_GetError());
        return 1;
    }

    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    bool open = true;
    for (Uint64 frame = 0; open; ++frame) {
        SDL_Event event;
        if (!sprite) {
            open = SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT;
            continue;
        }
        while (open && SDL_PollEvent(&event) != 0)
            open = event.type != SDL_QUIT;
        draw_busy_frame(renderer, picture, sprite, frame);
    }
    SDL_Quit();
    return 0;
}
