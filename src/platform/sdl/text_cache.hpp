#pragma once

#include "platform/sdl/batch.hpp"
#include "platform/sdl/owned.hpp"

#include <SDL_ttf.h>

#include <filesystem>
#include <map>

namespace murk {

/// Lines of text, set in white at the size at which they are seen, on one texture that starts
/// afresh when it is full.
class TextCache {
public:
    struct Line {
        Patch patch; ///< Its area is in pixels from the start of the baseline.
        double width = 0;
    };

    TextCache(SDL_Renderer* renderer, Batch& batch, std::filesystem::path typeface);

    [[nodiscard]] Line line(const std::string& text, int em, int spread);

private:
    struct Library {
        Library() { or_fail(TTF_Init() == 0, "start SDL_ttf"); }
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
        ~Library() { TTF_Quit(); }
    };

    [[nodiscard]] Line set(const std::string& text, int em, int spread);
    [[nodiscard]] TTF_Font* font(int em);
    [[nodiscard]] SDL_Rect allot(int width, int height);

    Batch& batch_;
    std::filesystem::path typeface_;
    Library library_;
    std::map<int, Owned<TTF_Font, TTF_CloseFont>> fonts_;
    OwnedTexture texture_;
    std::map<std::tuple<std::string, int, int>, Line> lines_;
    SDL_Point next_{};
    int shelf_height_ = 0;
};

} // namespace murk
