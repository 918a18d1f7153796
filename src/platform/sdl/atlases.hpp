#pragma once

#include "platform/ports/sprite_info.hpp"
#include "platform/sdl/batch.hpp"
#include "platform/sdl/owned.hpp"

#include <filesystem>
#include <span>

namespace murk {

/// The baked pictures. A page is loaded when it is first drawn, and dropped again when others need
/// the memory.
class Atlases {
public:
    /// Throws if a file or a sprite is missing.
    Atlases(SDL_Renderer* renderer, const std::filesystem::path& folder, std::span<const SpriteInfo> sprites);

    /// Without a texture if that frame is empty. The frame number goes round.
    [[nodiscard]] Patch patch(Sprite sprite, int frame);

    void begin_frame() { ++frame_; }
    /// Drops every page that the last frame did not draw.
    void flush();

private:
    struct Page {
        std::filesystem::path file;
        bool opaque = false;
        OwnedTexture texture{};
        Vec size{};
        std::uint64_t last_drawn = 0;
    };

    struct Frame {
        std::size_t page;
        Rect pixels;
        Rect area;
    };

    void load(Page& page);
    void make_room_for(double pixels);

    SDL_Renderer* renderer_;
    std::vector<Page> pages_;
    std::vector<std::vector<Frame>> frames_; ///< By sprite.
    std::uint64_t frame_ = 1;
};

} // namespace murk
