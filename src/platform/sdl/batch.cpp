#include "platform/sdl/batch.hpp"

#include "platform/sdl/owned.hpp"

#include <algorithm>

namespace murk {
namespace {

/// How far beyond the target a quad may reach and still be drawn as it is. Past that it is cut to the
/// target first: SDL's software renderer would spend time and memory on all that the quad covers, and a
/// sheet over the whole screen, drawn as a small picture made a thousand times larger, covers megapixels.
constexpr double slack = 64;

SDL_FPoint to_point(Vec point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

/// A corner of a quad, or of the part of it that is kept, and what it shows of the texture.
struct Corner {
    Vec at;
    Vec source;
};

/// The part of the convex polygon where the `axis` of a point, times `side`, is at least `edge` times
/// `side`. Each new corner takes its source from along its edge, as the texture lies on a quad.
std::vector<Corner> cut(const std::vector<Corner>& polygon, double Vec::*axis, double edge, double side) {
    std::vector<Corner> kept;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const Corner& from = polygon[index];
        const Corner& to = polygon[(index + 1) % polygon.size()];
        const double inside_from = (from.at.*axis - edge) * side;
        const double inside_to = (to.at.*axis - edge) * side;
        if (inside_from >= 0) kept.push_back(from);
        if ((inside_from < 0) != (inside_to < 0)) {
            const double share = inside_from / (inside_from - inside_to);
            kept.push_back(
                {from.at + (to.at - from.at) * share, from.source + (to.source - from.source) * share});
        }
    }
    return kept;
}

} // namespace

void Batch::add(const Patch& patch, const std::array<Vec, 4>& corners, SDL_Color colour) {
    if (patch.texture != texture_) flush();
    texture_ = patch.texture;
    if (vertices_.empty()) {
        // What is drawn between two flushes goes into one target, so its size holds until the next.
        SDL_Rect viewport{};
        SDL_RenderGetViewport(renderer_, &viewport);
        bounds_ = {0, 0, 1.0 * viewport.w, 1.0 * viewport.h};
    }

    const auto [left, top, right, bottom] = patch.source;
    const std::array<Vec, 4> sources{{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
    const auto [fewest, most] = std::ranges::minmax(corners, {}, &Vec::x);
    const auto [highest, lowest] = std::ranges::minmax(corners, {}, &Vec::y);
    const Rect reach{fewest.x, highest.y, most.x, lowest.y};
    const Rect roomy{bounds_.left - slack, bounds_.top - slack, bounds_.right + slack,
                     bounds_.bottom + slack};
    if (roomy.holds(reach)) {
        for (const std::size_t corner : {0U, 1U, 2U, 0U, 2U, 3U})
            vertices_.push_back({to_point(corners[corner]), colour, to_point(sources[corner])});
        return;
    }

    std::vector<Corner> kept;
    for (std::size_t corner = 0; corner < corners.size(); ++corner)
        kept.push_back({corners[corner], sources[corner]});
    kept = cut(kept, &Vec::x, bounds_.left, 1);
    kept = cut(kept, &Vec::x, bounds_.right, -1);
    kept = cut(kept, &Vec::y, bounds_.top, 1);
    kept = cut(kept, &Vec::y, bounds_.bottom, -1);
    for (std::size_t corner = 2; corner < kept.size(); ++corner)
        for (const Corner& each : {kept[0], kept[corner - 1], kept[corner]})
            vertices_.push_back({to_point(each.at), colour, to_point(each.source)});
}

void Batch::flush() {
    if (vertices_.empty()) return;
    checked(SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                               nullptr, 0),
            "draw");
    vertices_.clear();
    ++flushes_;
}

} // namespace murk
