#pragma once

#include "platform/ports/draw_list.hpp"
#include "platform/sdl/atlases.hpp"
#include "platform/sdl/text_cache.hpp"

namespace murk {

/// What the bake has made, and the catalog's description of it.
struct Artwork {
    std::filesystem::path data_folder;
    std::span<const SpriteInfo> sprites;
    std::span<const int> font_sizes;
};

/// The largest area of that shape that fits the space, in its middle.
[[nodiscard]] Rect letterboxed(Vec shape, Vec space);

/// Turns draw lists into pixels.
class Renderer {
public:
    Renderer(SDL_Window* window, const Artwork& artwork);

    /// Draws the lists over each other, each letterboxed, and shows the result.
    void present(std::span<const DrawList* const> lists);
    /// Draws a list at its own size into a PNG file. Returns the number of batches that it took.
    int write_png(const DrawList& list, const std::filesystem::path& file);
    void flush_textures() { atlases_.flush(); }

private:
    struct KeptFrame {
        std::weak_ptr<const DrawList> list;
        OwnedTexture texture;
    };

    [[nodiscard]] OwnedTexture draw_to_texture(const DrawList& list, Vec size);
    void develop_screenshots(const DrawList& list, Vec size);
    [[nodiscard]] SDL_Texture* developed(const Screenshot& picture) const;
    void clear(Colour colour);

    void draw(const DrawList& list, const Rect& target);
    /// Sends what follows to a clear texture of that size.
    void begin_soft_band(Vec size);
    /// Lays the texture down over the whole viewport, as if what it holds had been drawn there.
    void end_soft_band(const SDL_Rect& viewport);
    void draw(const DrawSprite& sprite);
    void draw(const DrawLine& line);
    void draw(const DrawRect& rect);
    void draw(const DrawText& text);
    void draw(const DrawScreenshot& screenshot);
    /// The patch's area is scaled, turned to `axis` and put at `at` in the room.
    void add(const Patch& patch, Vec at, Scale scale, Vec axis, SDL_Color colour);

    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    std::span<const int> font_sizes_;
    Batch batch_;
    Atlases atlases_;
    TextCache texts_;
    std::vector<KeptFrame> screenshots_;
    OwnedTexture soft_band_;
    SDL_Texture* target_under_band_ = nullptr;
    double zoom_under_band_ = 1;
    Rect view_;
    double zoom_ = 1; ///< Pixels of the target to one of the room.
};

} // namespace murk
