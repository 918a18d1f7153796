#include "platform/sdl/batch.hpp"

#include "platform/sdl/owned.hpp"

namespace murk {
namespace {

SDL_FPoint to_point(Vec point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

} // namespace

void Batch::add(const Patch& patch, const std::array<Vec, 4>& corners, SDL_Color colour) {
    if (patch.texture != texture_) flush();
    texture_ = patch.texture;

    const auto [left, top, right, bottom] = patch.source;
    const std::array<Vec, 4> sources{{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
    for (const std::size_t corner : {0U, 1U, 2U, 0U, 2U, 3U})
        vertices_.push_back({to_point(corners[corner]), colour, to_point(sources[corner])});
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
