/*
 * Turns a sprite and frame number into a texture with the part of it to draw, loading atlas pages
 * only when they are first needed. The constructor reads the index and matches every sprite to its
 * frames, so missing pictures or page files stop the game at the start and not in play. `patch`
 * stamps the page with the current frame and loads it if it has no texture; `load` first has
 * `make_room_for` drop pages that have gone longest undrawn.
 */
#include "platform/sdl/atlases.hpp"

#include <SDL_image.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>

namespace murk {
namespace {

/// 38 MiB. What one frame draws stays loaded even beyond it.
constexpr double pixel_budget = 38 << 18;

// Four numbers from `first` on: left, top, width and height. 10, 20, 30, 40 becomes a rectangle
// from 10, 20 to 40, 60.
Rect read_rect(const nlohmann::json& numbers, std::size_t first) {
    const Vec corner{numbers.at(first), numbers.at(first + 1)};
    const Vec size{numbers.at(first + 2), numbers.at(first + 3)};
    return {corner.x, corner.y, corner.x + size.x, corner.y + size.y};
}

[[noreturn]] void fail_for(const std::string& missing) {
    throw std::runtime_error{"the game's data is incomplete: " + missing + " is missing"};
}

/// A strip at a time, so that converting the pixels never needs a second copy of the page.
void upload(SDL_Surface& pixels, SDL_Texture* texture) {
    constexpr int strip_height = 64;
    std::vector<Uint32> strip(static_cast<std::size_t>(pixels.w) * strip_height);
    // A page 150 rows high goes up as strips of 64, 64 and 22 rows, all through the one buffer.
    for (int top = 0; top < pixels.h; top += strip_height) {
        const SDL_Rect rows{0, top, pixels.w, std::min(strip_height, pixels.h - top)};
        const auto* source =
            static_cast<const std::byte*>(pixels.pixels) + std::ptrdiff_t{top} * pixels.pitch;
        checked(SDL_ConvertPixels(rows.w, rows.h, pixels.format->format, source, pixels.pitch,
                                  SDL_PIXELFORMAT_ARGB8888, strip.data(), 4 * rows.w),
                "convert a picture");
        checked(SDL_UpdateTexture(texture, &rows, strip.data(), 4 * rows.w), "load a picture");
    }
}

} // namespace

Atlases::Atlases(SDL_Renderer* renderer, const std::filesystem::path& folder,
                 std::span<const SpriteInfo> sprites)
    : renderer_{renderer}, frames_(sprites.size()) {
    // With exceptions turned off, a file that is absent or is not valid JSON gives a discarded
    // value, which is no object and fails in the next line.
    const auto index = nlohmann::json::parse(std::ifstream{folder / "index.json"}, nullptr, false);
    if (!index.is_object()) fail_for(folder / "index.json");

    std::map<std::string, std::vector<Frame>, std::less<>> by_name;
    for (const auto& atlas : index) {
        // Frames number their pages within their own atlas, so this offset turns that number into
        // an index in `pages_`.
        const std::size_t first_page = pages_.size();
        for (const auto& file : atlas.at("pages")) {
            pages_.push_back({folder / file.get<std::string>(), atlas.at("opaque")});
            if (!exists(pages_.back().file)) fail_for(pages_.back().file);
        }
        for (const auto& [name, frames] : atlas.at("sprites").items())
            for (const auto& frame : frames)
                by_name[name].push_back(
                    {first_page + frame.at(0).get<std::size_t>(), read_rect(frame, 1), read_rect(frame, 5)});
    }

    // Whatever comes up to `no_sprite` keeps an empty list of frames, for which `patch` gives an
    // empty patch.
    for (std::size_t sprite = index_of(no_sprite) + 1; sprite < sprites.size(); ++sprite) {
        const auto found = by_name.find(sprites[sprite].name);
        if (found == by_name.end()) fail_for("the picture " + std::string{sprites[sprite].name});
        frames_[sprite] = std::move(found->second);
    }
}

Patch Atlases::patch(Sprite sprite, int frame) {
    const auto& frames = frames_[index_of(sprite)];
    if (frames.empty()) return {};
    // Frame numbers wrap round and negative ones count as 0: with four frames, 5 gives frame 1.
    const auto& [page_index, pixels, area] = frames[index_of(std::max(frame, 0)) % frames.size()];
    if (pixels.size().x == 0) return {};

    Page& page = pages_.at(page_index);
    page.last_drawn = frame_;
    if (!page.texture) load(page);
    // Read only after `load`, which sets it; the coordinates below are fractions of the page's
    // size.
    const Vec size = page.size;
    return {page.texture.get(),
            {pixels.left / size.x, pixels.top / size.y, pixels.right / size.x, pixels.bottom / size.y},
            area};
}

void Atlases::load(Page& page) {
    const OwnedSurface pixels{or_fail(IMG_Load(page.file.c_str()), "read " + page.file.string())};
    page.size = {static_cast<double>(pixels->w), static_cast<double>(pixels->h)};
    // Comes before the texture is made, so that old pages are freed first. This page has no
    // texture yet, so it is counted through the argument alone.
    make_room_for(page.size.x * page.size.y);

    page.texture.reset(or_fail(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                                 SDL_TEXTUREACCESS_STATIC, pixels->w, pixels->h),
                               "make a texture"));
    checked(
        SDL_SetTextureBlendMode(page.texture.get(), page.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND),
        "blend");
    upload(*pixels, page.texture.get());
}

// Counts in pixels of four bytes, so the budget of 38 << 18 pixels makes 38 MiB.
void Atlases::make_room_for(double pixels) {
    std::vector<Page*> loaded;
    for (Page& page : pages_)
        if (page.texture) {
            loaded.push_back(&page);
            pixels += page.size.x * page.size.y;
        }
    // With the longest undrawn first, the loop can stop at the first page that is too recent, as
    // all after it are at least as recent. In frame 10, pages drawn in 9 or 10 stay, even over the
    // budget, and one from 8 may go.
    std::ranges::sort(loaded, {}, &Page::last_drawn);
    for (Page* page : loaded) {
        // What the last frame drew is likely still to come in this one.
        if (pixels <= pixel_budget || page->last_drawn + 1 >= frame_) return;
        pixels -= page->size.x * page->size.y;
        page->texture.reset();
    }
}

// Drops every page not drawn in the current frame, whatever the budget; `patch` loads them again
// when they are next asked for.
void Atlases::flush() {
    for (Page& page : pages_)
        if (page.last_drawn < frame_) page.texture.reset();
}

} // namespace murk
