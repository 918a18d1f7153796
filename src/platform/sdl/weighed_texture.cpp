#include "platform/sdl/weighed_texture.hpp"

namespace murk {
namespace {

const SDL_BlendMode weighed = SDL_ComposeCustomBlendMode(
    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);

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
                                                                                   : SDL_BLENDMODE_NONE)} {
    if (at_once) return;
    shade_ = target(renderer, SDL_PIXELFORMAT_ARGB8888, width, height, SDL_BLENDMODE_BLEND);
    copy_ = target(renderer, SDL_PIXELFORMAT_RGB888, width, height, SDL_BLENDMODE_ADD);
}

void WeighedTexture::finish(Batch& batch) {
    batch.flush();
    if (!copy_) return;
    SDL_Texture* const drawn_into = SDL_GetRenderTarget(renderer_);
    for (SDL_Texture* texture : {shade_.get(), copy_.get()}) {
        checked(SDL_SetRenderTarget(renderer_, texture), "draw into a texture");
        checked(SDL_RenderCopy(renderer_, colours_.get(), nullptr, nullptr), "copy a texture");
    }
    checked(SDL_SetRenderTarget(renderer_, drawn_into), "draw into a texture");
}

void WeighedTexture::lay_down(Batch& batch, const Rect& source, const std::array<Vec, 4>& corners) const {
    constexpr SDL_Color as_it_is{255, 255, 255, 255};
    if (!copy_) {
        batch.add({colours_.get(), source, {}}, corners, as_it_is);
        return;
    }
    // Blended in black, the shade takes from what lies beneath as much as its alpha says.
    batch.add({shade_.get(), source, {}}, corners, {0, 0, 0, 255});
    batch.add({copy_.get(), source, {}}, corners, as_it_is);
}

} // namespace murk
