// The real renderer draws a soft band at a lower resolution, and the picture must look as it did.

#include "platform/sdl/owned.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "program/desk.hpp"

#include <SDL_image.h>

namespace murk {
namespace {

struct Pixels {
    int width = 0;
    std::vector<std::array<int, 3>> colours;
};

Pixels drawn(SdlWindow& window, const DrawList& list) {
    const ScratchFolder folder;
    const std::string file = folder.path() + "/picture.png";
    window.renderer().write_png(list, file);
    const OwnedSurface loaded{IMG_Load(file.c_str())};
    const OwnedSurface surface{SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGB24, 0)};
    Pixels pixels{surface->w, {}};
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x) {
            const auto* pixel = static_cast<const Uint8*>(surface->pixels) +
                                std::ptrdiff_t{y} * surface->pitch + std::ptrdiff_t{x} * 3;
            pixels.colours.push_back({pixel[0], pixel[1], pixel[2]});
        }
    return pixels;
}

TEST(LongRenderer, DrawsASoftBandAsItWouldHaveDrawnItSharp) {
    Desk desk;
    // A floor, three faint blobs that overlap on it (the band), and something sharp over them.
    DrawList list{.view = {0, 0, 320, 180}};
    list.commands = {
        DrawRect{{0, 0, 320, 180}, {70, 80, 60}},         DrawRect{{40, 30, 200, 150}, {150, 10, 20}, 0.45},
        DrawRect{{120, 60, 280, 170}, {110, 0, 10}, 0.3}, DrawRect{{10, 100, 160, 176}, {200, 40, 30}, 0.2},
        DrawRect{{100, 80, 140, 120}, colours::white},
    };
    const Pixels sharp = drawn(desk.window(), list);
    list.soft = {1, 4, 0.5};
    const Pixels soft = drawn(desk.window(), list);

    ASSERT_EQ(soft.colours.size(), sharp.colours.size());
    // Only the blobs' edges may blur, over a pixel or two.
    int unlike = 0;
    for (std::size_t pixel = 0; pixel < sharp.colours.size(); ++pixel)
        for (std::size_t channel = 0; channel < 3; ++channel)
            if (std::abs(soft.colours[pixel][channel] - sharp.colours[pixel][channel]) > 3) {
                ++unlike;
                break;
            }
    EXPECT_LT(unlike, static_cast<int>(sharp.colours.size()) / 10);
    // The white square lies over the band, not under it.
    EXPECT_EQ(soft.colours[100 * soft.width + 120], (std::array<int, 3>{255, 255, 255}));
}

} // namespace
} // namespace murk
