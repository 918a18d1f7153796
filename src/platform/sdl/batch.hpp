#pragma once

#include "platform/ports/geometry.hpp"

#include <SDL.h>

#include <array>
#include <vector>

namespace murk {

/// A rectangle of a texture, and the area that it covers, measured from a picture's origin.
struct Patch {
    SDL_Texture* texture = nullptr; ///< Null for plain colour.
    Rect source{};                  ///< As shares of the texture.
    Rect area;
};

/// Gathers quads for as long as they share a texture, and draws them in one call. Of a quad that reaches far
/// beyond the target, only what lies on it is drawn.
class Batch {
public:
    explicit Batch(SDL_Renderer* renderer) : renderer_{renderer} {}

    /// The corners go clockwise from the source's top left, in pixels of the target.
    void add(const Patch& patch, const std::array<Vec, 4>& corners, SDL_Color colour);
    void flush();
    [[nodiscard]] int flushes() const { return flushes_; }

private:
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    Rect bounds_; ///< The target's, in its pixels.
    std::vector<SDL_Vertex> vertices_;
    int flushes_ = 0;
};

} // namespace murk
