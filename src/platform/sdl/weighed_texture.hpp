#pragma once

#include "platform/sdl/batch.hpp"
#include "platform/sdl/owned.hpp"

#include <optional>

namespace murk {

/// A texture to draw into, whose colours end up weighed by their alpha, as blending onto clear black leaves
/// them, and which is laid down as if what it holds had been drawn there instead. A renderer with a blend
/// for that lays it down at once. Any other, such as SDL's software one, lays it down in two blends that
/// every renderer has: the first darkens what lies beneath as the alpha says, and the second adds the
/// colours, from a copy without the alpha.
class WeighedTexture {
public:
    /// Whether the renderer lays such a texture down at once, as SDL says.
    [[nodiscard]] static bool laid_at_once(SDL_Renderer* renderer);

    WeighedTexture(SDL_Renderer* renderer, int width, int height, bool at_once);

    [[nodiscard]] SDL_Texture* get() const { return colours_.get(); }
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    /// Makes ready to be laid down whatever has been drawn into it.
    void finish(Batch& batch);
    /// The corners go clockwise from the source's top left, in pixels of the target.
    void lay_down(Batch& batch, const Rect& source, const std::array<Vec, 4>& corners) const;

private:
    SDL_Renderer* renderer_;
    int width_;
    int height_;
    OwnedTexture colours_;
    /// Where the texture is not laid down at once, its colours without the alpha, for the second blend;
    /// the first blends the texture itself.
    OwnedTexture copy_;
};

} // namespace murk
