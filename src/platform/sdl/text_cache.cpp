/*
 * Turns lines of text into patches of one shared texture, setting each distinct combination of
 * text, size and spread once. A request is looked up first, and on a miss the text is rendered,
 * trimmed to its inked rows, thickened by the spread and uploaded to a free rectangle. Rectangles
 * are handed out left to right on shelves. When the texture is full, pending drawing is flushed
 * and all remembered lines are dropped, so a patch is good only until the next restart and must be
 * batched before another line is requested.
 */
#include "platform/sdl/text_cache.hpp"

namespace murk {
namespace {

constexpr int texture_width = 1024;
constexpr int texture_height = 512;

/// How much ink each pixel has, over a rectangle of a line of text.
struct Ink {
    SDL_Rect area{};
    std::vector<Uint8> values{};

    // Rows lie one after another without padding. Nothing checks the range, so callers must stay
    // inside the area.
    Uint8& at(int x, int y) { return values[y * area.w + x]; }
};

// Outside the surface everything counts as clear, which lets cut_out copy a margin that the
// surface does not have. The pitch is in bytes, hence the division by four, and alpha is the top
// byte of each pixel.
Uint8 alpha_at(const SDL_Surface& surface, int x, int y) {
    if (x < 0 || y < 0 || x >= surface.w || y >= surface.h) return 0;
    return static_cast<Uint8>(static_cast<const Uint32*>(surface.pixels)[y * (surface.pitch / 4) + x] >> 24);
}

/// The rows that hold any ink, with a clear margin all round.
Ink cut_out(const SDL_Surface& surface, int margin) {
    int top = surface.h;
    int bottom = 0;
    for (int y = 0; y < surface.h; ++y)
        for (int x = 0; x < surface.w; ++x)
            if (alpha_at(surface, x, y) != 0) {
                top = std::min(top, y);
                bottom = y + 1;
            }
    // For a surface 100 wide with ink in rows 5 to 19 and a margin of 3, this gives x -3, y 2,
    // width 106 and height 21. Without any ink, bottom stays below top, and the height is just the
    // two margins.
    Ink ink{{-margin, top - margin, surface.w + 2 * margin, std::max(bottom - top, 0) + 2 * margin}};
    for (int y = 0; y < ink.area.h; ++y)
        for (int x = 0; x < ink.area.w; ++x)
            ink.values.push_back(alpha_at(surface, ink.area.x + x, ink.area.y + y));
    return ink;
}

/// Each pixel takes the most ink within `reach` steps of (across, down) either way.
Ink smeared(Ink ink, int reach, int across, int down) {
    Ink result = ink;
    // A border as wide as the reach is skipped so that no target falls outside. No ink is lost,
    // since the margin is one pixel wider than the spread. Reading from the untouched input keeps
    // the ink from spreading further than the reach.
    for (int y = reach * down; y < ink.area.h - reach * down; ++y)
        for (int x = reach * across; x < ink.area.w - reach * across; ++x)
            for (int step = -reach; step <= reach; ++step) {
                Uint8& target = result.at(x + step * across, y + step * down);
                target = std::max(target, ink.at(x, y));
            }
    return result;
}

/// Its row in the rendered line, which grows upward for a glyph that rises above the font's ascent.
int baseline_of(TTF_Font* font, const std::string& text) {
    // The terminating zero is converted too, as the loop below stops at it. If the conversion
    // fails, the font's ascent alone is the baseline.
    const Owned<char, SDL_free> wide{SDL_iconv_string("WCHAR_T", "UTF-8", text.c_str(), text.size() + 1)};
    int baseline = TTF_FontAscent(font);
    for (const auto* code = reinterpret_cast<const Uint32*>(wide.get()); code && *code != 0; ++code)
        if (int top = 0; TTF_GlyphMetrics32(font, *code, nullptr, nullptr, nullptr, &top, nullptr) == 0)
            baseline = std::max(baseline, top);
    return baseline;
}

Rect to_rect(const SDL_Rect& pixels, Scale scale) {
    return {pixels.x * scale.x, pixels.y * scale.y, (pixels.x + pixels.w) * scale.x,
            (pixels.y + pixels.h) * scale.y};
}

} // namespace

TextCache::TextCache(SDL_Renderer* renderer, Batch& batch, std::filesystem::path typeface)
    : batch_{batch}, typeface_{std::move(typeface)}, texture_{or_fail(
                                                         SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                                           SDL_TEXTUREACCESS_STATIC,
                                                                           texture_width, texture_height),
                                                         "make a texture")} {
    checked(SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_BLEND), "blend");
}

// Finds a line set earlier, or sets it now. The result is stored only after set returns, because
// set may empty the map on its way.
TextCache::Line TextCache::line(const std::string& text, int em, int spread) {
    auto key = std::tuple{text, em, spread};
    if (const auto known = lines_.find(key); known != lines_.end()) return known->second;
    const Line fresh = set(text, em, spread);
    return lines_[std::move(key)] = fresh;
}

TextCache::Line TextCache::set(const std::string& text, int em, int spread) {
    const int margin = spread + 1;
    int width = 0;
    int height = 0;
    checked(TTF_SizeUTF8(font(em), text.c_str(), &width, &height), "set a line of text");
    if (width == 0) return {}; // Nothing to see, and nothing that SDL would set.
    if (width + 2 * margin > texture_width || height + 2 * margin > texture_height) {
        // Ends the recursion: below 2, three quarters of the size would round down to nothing.
        if (em < 2) return {};
        // Too large for the texture: set it smaller, and enlarge that.
        const int smaller_em = em * 3 / 4;
        // Taken from the rounded size, not from 4/3: an em of 5 is set at 3 and enlarged by 5/3.
        // If the smaller line is still too large, it shrinks again and the factors multiply. Only
        // the outermost size is remembered by line.
        const double factor = static_cast<double>(em) / smaller_em;
        const auto [patch, small_width] = set(text, smaller_em, spread * 3 / 4);
        const Rect area = Rect::around(patch.area.centre() * factor, patch.area.size() * factor / 2);
        return {{patch.texture, patch.source, area}, small_width * factor};
    }

    const OwnedSurface surface{
        or_fail(TTF_RenderUTF8_Blended(font(em), text.c_str(), {255, 255, 255, 255}), "set a line of text")};
    // Across and then down, the two passes turn each pixel into a square of side 2 * spread + 1,
    // leaving a clear pixel at the outer edge. A spread of 0 changes nothing.
    Ink ink = smeared(smeared(cut_out(*surface, margin), spread, 1, 0), spread, 0, 1);

    std::vector<Uint32> pixels;
    pixels.reserve(ink.values.size());
    // Clear pixels are white as well, so that mixing them with inked neighbours does not darken
    // the edges.
    for (const Uint8 value : ink.values)
        pixels.push_back(Uint32{value} << 24 | 0xffffff);
    // This must come before the upload, since it may first have to draw what still uses the old
    // contents.
    const SDL_Rect place = allot(ink.area.w, ink.area.h);
    checked(SDL_UpdateTexture(texture_.get(), &place, pixels.data(), 4 * ink.area.w), "load a line of text");

    // Rows now count from the baseline: an area starting at row 2 with the baseline at 24 starts
    // at -22. The width returned below leaves out the margins.
    ink.area.y -= baseline_of(font(em), text);
    return {
        {texture_.get(), to_rect(place, {1.0 / texture_width, 1.0 / texture_height}), to_rect(ink.area, 1)},
        static_cast<double>(width)};
}

// The pointer holds only until a call for another size, which may close all the fonts.
TTF_Font* TextCache::font(int em) {
    constexpr std::size_t most_sizes = 24; // Dragging the window's edge goes through hundreds.
    if (fonts_.size() >= most_sizes && !fonts_.contains(em)) fonts_.clear();
    auto& font = fonts_[em];
    if (!font) font.reset(or_fail(TTF_OpenFont(typeface_.c_str(), em), "read " + typeface_.string()));
    return font.get();
}

// The size must fit the texture, which set has checked. With 900 pixels of a shelf taken, a width
// of 200 would reach 1100, past 1024, and so opens a new shelf below the tallest piece of this
// one.
SDL_Rect TextCache::allot(int width, int height) {
    if (next_.x + width > texture_width) {
        next_ = {0, next_.y + shelf_height_};
        shelf_height_ = 0;
    }
    if (next_.y + height > texture_height) {
        // Batched triangles still point at the old contents, so they are drawn before anything is
        // overwritten.
        batch_.flush();
        lines_.clear();
        next_ = {};
        shelf_height_ = 0;
    }
    const SDL_Rect place{next_.x, next_.y, width, height};
    next_.x += width;
    shelf_height_ = std::max(shelf_height_, height);
    return place;
}

} // namespace murk
