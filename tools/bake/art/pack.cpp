/*
 * Spreads images over as few rounds of packing as their sizes allow, one page a round. fit tries
 * all waiting rectangles at once, and pack draws those that found room and keeps the rest for the
 * next page. A rectangle is wider and higher than its image by the padding on both sides, which
 * paste fills. Its id leads back to the image, because packing changes the order.
 */
#include "pack.hpp"

#include <stb_rect_pack.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace bake {
namespace {

constexpr int largest_side = 2048;
constexpr int usual_side = 512;
constexpr int padding = 1;

void fit(std::vector<stbrp_rect>& rects, int side) {
    double area = 0;
    int widest = 0;
    int tallest = 0;
    for (const auto& rect : rects) {
        area += rect.w * rect.h;
        widest = std::max(widest, rect.w);
        tallest = std::max(tallest, rect.h);
    }
    // Past this check the target is at least as wide as the widest and as high as the tallest
    // rectangle, so each round places something and the loop in pack ends.
    if (std::max(widest, tallest) > largest_side) throw std::runtime_error{"a frame is larger than a page"};

    // A page is cut to the height in use, so a width near the square root wastes least.
    const int width = std::max(std::min(static_cast<int>(std::sqrt(area) * 1.15), side), widest);
    // One node for each column lets stb_rect_pack place at full precision. Ten rectangles of 100
    // by 100 give a width of 363.
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(width));
    stbrp_context context;
    stbrp_init_target(&context, width, std::max(side * side / std::max(width, side), tallest), nodes.data(),
                      width);
    stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));
}

} // namespace

PackedAtlas pack(const std::vector<Image>& images, bool on_one_page) {
    std::vector<stbrp_rect> waiting;
    // Empty images are counted but not packed, so ids still match places; theirs stays at its
    // default.
    for (int id = 0; const auto& image : images) {
        if (image.width > 0)
            waiting.push_back({id, image.width + 2 * padding, image.height + 2 * padding, 0, 0, 0});
        ++id;
    }

    PackedAtlas atlas{{}, std::vector<Place>(images.size())};
    while (!waiting.empty()) {
        fit(waiting, on_one_page ? largest_side : usual_side);
        // Moves the unplaced to the front in their old order; packed is the tail of waiting, so it
        // must be used before the erase below.
        const auto packed =
            std::ranges::stable_partition(waiting, [](auto& rect) { return !rect.was_packed; });
        if (on_one_page && packed.size() < waiting.size())
            throw std::runtime_error{"an atlas has outgrown its one page"};

        int width = 0;
        int height = 0;
        for (const auto& rect : packed) {
            width = std::max(width, rect.x + rect.w);
            height = std::max(height, rect.y + rect.h);
        }
        auto page = Image::blank(width, height);
        for (const auto& rect : packed) {
            const auto id = static_cast<std::size_t>(rect.id);
            // The page is not yet added, so the count of pages is its index. The place is the
            // image's own corner, inside the padding.
            atlas.places[id] = {static_cast<int>(atlas.pages.size()), rect.x + padding, rect.y + padding};
            paste(images[id], page, rect.x + padding, rect.y + padding);
        }
        atlas.pages.push_back(std::move(page));
        waiting.erase(packed.begin(), packed.end());
    }
    return atlas;
}

} // namespace bake
