// Of a quad that reaches far beyond the picture, the batch draws only what lies on it, and that part
// shows the texture just as the whole quad would.

#include "platform/sdl/batch.hpp"
#include "platform/sdl/owned.hpp"
#include "support/test.hpp"

namespace murk {
namespace {

constexpr int width = 320;
constexpr int height = 180;
constexpr int texels = 64;

/// SDL's software renderer on a picture in memory, which needs neither a screen nor GL.
struct Picture {
    Picture() {
        for (int y = 0; y < texels; ++y)
            for (int x = 0; x < texels; ++x)
                gradient[index_of(y * texels + x)] = {static_cast<Uint8>(x * 4), static_cast<Uint8>(y * 4),
                                                      128, 255};
        checked(SDL_UpdateTexture(texture.get(), nullptr, gradient.data(), texels * 4), "fill the texture");
        checked(SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest), "keep the texels sharp");
    }

    /// Every pixel as four bytes, after a dark floor and the drawing.
    std::vector<std::array<Uint8, 4>> pixels(const std::function<void()>& draw) {
        checked(SDL_SetRenderDrawColor(renderer.get(), 20, 20, 20, 255), "pick the floor");
        checked(SDL_RenderClear(renderer.get()), "clear");
        draw();
        std::vector<std::array<Uint8, 4>> read(std::size_t{width} * height);
        checked(SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, read.data(), width * 4),
                "read the picture");
        return read;
    }

    OwnedSurface surface{or_fail(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32),
                                 "make a picture")};
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer{
        or_fail(SDL_CreateSoftwareRenderer(surface.get()), "make a software renderer")};
    OwnedTexture texture{or_fail(
        SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texels, texels),
        "make a texture")};
    std::vector<std::array<Uint8, 4>> gradient = std::vector<std::array<Uint8, 4>>(texels * texels);
};

TEST(Batch, CutsATexturedQuadThatReachesFarBeyondThePictureAndShowsItsTextureAsUncut) {
    Picture picture;
    // A quarter turn, so that the texture's top left lies at the quad's top right, reaching hundreds of
    // pixels beyond each edge of the picture, with a texel of 20 pixels. The picture's edges fall between
    // texels, where SDL's software renderer, which takes a corner's place in the texture to a whole
    // texel, keeps the cut corners where they are.
    const Rect area{-480, -540, 800, 740};
    const std::array<Vec, 4> corners{
        {{area.right, area.top}, {area.right, area.bottom}, {area.left, area.bottom}, {area.left, area.top}}};
    const SDL_Color white{255, 255, 255, 255};
    Batch batch{picture.renderer.get()};
    const auto cut = picture.pixels([&] {
        batch.add({picture.texture.get(), {0, 0, 1, 1}, {}}, corners, white);
        batch.flush();
    });
    const auto uncut = picture.pixels([&] {
        const std::array<Vec, 4> sources{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
        std::vector<SDL_Vertex> vertices;
        for (const std::size_t corner : {0U, 1U, 2U, 0U, 2U, 3U})
            vertices.push_back(
                {{static_cast<float>(corners[corner].x), static_cast<float>(corners[corner].y)},
                 white,
                 {static_cast<float>(sources[corner].x), static_cast<float>(sources[corner].y)}});
        checked(SDL_RenderGeometry(picture.renderer.get(), picture.texture.get(), vertices.data(),
                                   static_cast<int>(vertices.size()), nullptr, 0),
                "draw the quad uncut");
    });

    // The software renderer rounds within a triangle in its own way, so that either may be a texel off,
    // which is a step of 4 in red or green.
    int unlike = 0;
    for (std::size_t pixel = 0; pixel < cut.size(); ++pixel)
        for (std::size_t channel = 0; channel < 3; ++channel)
            if (std::abs(cut[pixel][channel] - uncut[pixel][channel]) > 8) {
                ++unlike;
                break;
            }
    EXPECT_LT(unlike, width * height / 100);
    // The floor is covered, by more than one texel.
    EXPECT_NE(uncut.front(), uncut.back());
    EXPECT_NE(uncut.front(), (std::array<Uint8, 4>{20, 20, 20, 255}));
}

} // namespace
} // namespace murk
