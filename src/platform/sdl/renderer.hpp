#pragma once

#include "platform/ports/draw_list.hpp"
#include "platform/sdl/atlases.hpp"
#include "platform/sdl/band_runs.hpp"
#include "platform/sdl/text_cache.hpp"
#include "platform/sdl/weighed_texture.hpp"

#include <optional>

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
    /// Draws a list at its own size, and reads back its pixels, three bytes each: red, green and blue.
    [[nodiscard]] OwnedSurface picture_of(const DrawList& list);
    /// Draws a list at its own size into a PNG file. Returns the number of batches that it took, those of
    /// the screenshots within it included.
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
    /// Null for the window.
    void draw_into(SDL_Texture* texture);
    void set_viewport(const SDL_Rect& area);

    struct RunTexture {
        int run = 0;
        std::optional<WeighedTexture> texture; ///< None while the run shows nothing.
        Rect area; ///< What the texture covers of the runs' view, in whole pixels.
    };

    void draw(const DrawList& list, const Rect& target);
    /// Draws the band at that size into a texture, and lays that down over the viewport as if what it
    /// holds had been drawn there.
    void draw_soft_band(std::span<const DrawCommand> band, Vec size, const SDL_Rect& viewport);
    /// Draws into the textures of the runs whatever is new to them.
    void update_runs(std::span<const DrawCommand> band, std::span<const BandRuns::Step> steps, Vec size);
    /// Where the pictures would lie, in pixels of the target, without drawing them.
    [[nodiscard]] std::optional<Rect> measured(std::span<const DrawCommand> pictures);
    /// Lays the run's texture down pixel for pixel, with the corner of the runs' view at `at`.
    void lay_down(const RunTexture& run, Vec at);
    void clear_to_nothing();
    void draw(const DrawCommand& command);
    void draw(const DrawSprite& sprite);
    void draw(const DrawLine& line);
    void draw(const DrawRect& rect);
    void draw(const DrawText& text);
    void draw(const DrawScreenshot& screenshot);
    /// Of the area, scaled, turned to `axis` and put at `at` in the room: in pixels of the target.
    [[nodiscard]] std::array<Vec, 4> corners_of(const Rect& area, Vec at, Scale scale, Vec axis) const;
    /// The patch's area is scaled, turned to `axis` and put at `at` in the room.
    void add(const Patch& patch, Vec at, Scale scale, Vec axis, SDL_Color colour);

    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    std::span<const int> font_sizes_;
    Batch batch_;
    Atlases atlases_;
    TextCache texts_;
    bool bands_at_once_; ///< Whether the renderer lays down the textures of the soft band at once.
    std::vector<KeptFrame> screenshots_;
    std::optional<WeighedTexture> soft_band_;
    Rect runs_view_; ///< The view for which the runs' textures are drawn.
    BandRuns runs_;
    std::vector<RunTexture> run_textures_;
    /// Where what is drawn now lies, in pixels of the target, if anybody asks.
    std::optional<Rect>* reach_ = nullptr;
    bool measuring_ = false; ///< Nothing is drawn, and only the reach grows.
    Rect view_;
    double zoom_ = 1; ///< Pixels of the target to one of the room.
};

} // namespace murk
