#include "platform/sdl/weighed_texture.hpp"

namespace murk {
namespace {

const SDL_BlendMode weighed = SDL_ComposeCustomBlendMode(
    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);

constexpr SDL_Color as_it_is{255, 255, 255, 255};

OwnedTexture target(SDL_Renderer* renderer, Uint32 format, int width, int height, SDL_BlendMode blend) {
    OwnedTexture texture{or_fail(SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, width, height),
                                 "make a texture")};
    checked(SDL_SetTextureBlendMode(texture.get(), blend), "blend a texture");
    return texture;
}

} // namespace

bool WeighedTexture::laid_at_once(SDL_Renderer* renderer) {
    const OwnedTexture probe{
        or_fail(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 1, 1),
                "make a texture")};
    return SDL_SetTextureBlendMode(probe.get(), weighed) == 0;
}

WeighedTexture::WeighedTexture(SDL_Renderer* renderer, int width, int height, bool at_once)
    : renderer_{renderer}, width_{width}, height_{height}, colours_{target(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                                           width, height,
                                                                           at_once ? weighed
                                                                                   : SDL_BLENDMODE_BLEND)} {
    if (at_once) return;
    copy_ = target(renderer, SDL_PIXELFORMAT_RGB888, width, height, SDL_BLENDMODE_ADD);
}

void WeighedTexture::finish(Batch& batch) {
    batch.flush();
    if (!copy_) return;
    // Copied as triangles, as it is laid down: SDL's software renderer keeps on the texture the colour of
    // the last triangles drawn from it, which are black, and a plain copy would take that colour on.
    SDL_Texture* const drawn_into = SDL_GetRenderTarget(renderer_);
    checked(SDL_SetTextureBlendMode(colours_.get(), SDL_BLENDMODE_NONE), "blend a texture");
    checked(SDL_SetRenderTarget(renderer_, copy_.get()), "draw into a texture");
    const double right = width_;
    const double bottom = height_;
    batch.add({colours_.get(), {0, 0, 1, 1}, {}}, {{{0, 0}, {right, 0}, {right, bottom}, {0, bottom}}},
              as_it_is);
    batch.flush();
    checked(SDL_SetTextureBlendMode(colours_.get(), SDL_BLENDMODE_BLEND), "blend a texture");
    checked(SDL_SetRenderTarget(renderer_, drawn_into), "draw into a texture");
}

void WeighedTexture::lay_down(Batch& batch, const Rect& source, const std::array<Vec, 4>& corners) const {
    if (!copy_) {
        batch.add({colours_.get(), source, {}}, corners, as_it_is);
        return;
    }
    // Blended in black, the texture takes from what lies beneath as much as its alpha says.
    batch.add({colours_.get(), source, {}}, corners, {0, 0, 0, 255});
    batch.add({copy_.get(), source, {}}, corners, as_it_is);
}

} // namespace murk
