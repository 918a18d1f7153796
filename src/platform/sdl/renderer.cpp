#include "platform/sdl/renderer.hpp"

#include "platform/frame/reals.hpp"

#include <SDL_image.h>

namespace murk {
namespace {

constexpr Vec unturned{1, 0};

SDL_Color to_sdl(Colour colour, double alpha = 1) {
    return {colour.red, colour.green, colour.blue,
            static_cast<Uint8>(rounded(255 * std::clamp(alpha, 0.0, 1.0)))};
}

// The band's texture holds colours already weighed by their alpha, as blending onto clear black leaves them.
const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);

SDL_Renderer* create_renderer(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    return or_fail(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE),
                   "start drawing");
}

} // namespace

Rect letterboxed(Vec shape, Vec space) {
    return Rect::around(space / 2, shape * std::min(space.x / shape.x, space.y / shape.y) / 2);
}

Renderer::Renderer(SDL_Window* window, const Artwork& artwork)
    : renderer_{create_renderer(window)}, font_sizes_{artwork.font_sizes}, batch_{renderer_.get()},
      atlases_{renderer_.get(), artwork.data_folder / "art", artwork.sprites}, texts_{renderer_.get(), batch_,
                                                                                      artwork.data_folder /
                                                                                          "typeface.otf"} {
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
}

void Renderer::present(std::span<const DrawList* const> lists) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    const Vec space{std::max(width, 1) * 1.0, std::max(height, 1) * 1.0};

    atlases_.begin_frame();
    for (const DrawList* list : lists)
        develop_screenshots(*list, letterboxed(list->view.size(), space).size());
    clear(colours::black);
    for (const DrawList* list : lists)
        draw(*list, letterboxed(list->view.size(), space));
    // SDL measures fingers within the viewport, and the controls expect them within the window.
    SDL_RenderSetViewport(renderer_.get(), nullptr);
    SDL_RenderPresent(renderer_.get());
}

int Renderer::write_png(const DrawList& list, const std::filesystem::path& file) {
    const Vec size = list.view.size();
    atlases_.begin_frame();
    develop_screenshots(list, size);
    const int flushes_before = batch_.flushes();
    const auto texture = draw_to_texture(list, size);

    const OwnedSurface pixels{
        SDL_CreateRGBSurfaceWithFormat(0, rounded(size.x), rounded(size.y), 24, SDL_PIXELFORMAT_RGB24)};
    SDL_SetRenderTarget(renderer_.get(), texture.get());
    SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGB24, pixels->pixels, pixels->pitch);
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    or_fail(IMG_SavePNG(pixels.get(), file.c_str()) == 0, "write " + file.string());
    return batch_.flushes() - flushes_before;
}

OwnedTexture Renderer::draw_to_texture(const DrawList& list, Vec size) {
    OwnedTexture texture{
        or_fail(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                                  std::max(rounded(size.x), 1), std::max(rounded(size.y), 1)),
                "make a texture")};
    SDL_SetRenderTarget(renderer_.get(), texture.get());
    clear(colours::black);
    draw(list, {0, 0, size.x, size.y});
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    return texture;
}

void Renderer::develop_screenshots(const DrawList& list, Vec size) {
    std::erase_if(screenshots_, [](const KeptFrame& kept) { return kept.list.expired(); });
    for (const auto& command : list.commands) {
        const auto* screenshot = std::get_if<DrawScreenshot>(&command);
        if (!screenshot || developed(screenshot->picture)) continue;
        develop_screenshots(*screenshot->picture, size);
        screenshots_.push_back({screenshot->picture, draw_to_texture(*screenshot->picture, size)});
    }
}

SDL_Texture* Renderer::developed(const Screenshot& picture) const {
    const auto kept =
        std::ranges::find(screenshots_, picture, [](const KeptFrame& frame) { return frame.list.lock(); });
    return kept == screenshots_.end() ? nullptr : kept->texture.get();
}

void Renderer::clear(Colour colour) {
    SDL_SetRenderDrawColor(renderer_.get(), colour.red, colour.green, colour.blue, 255);
    SDL_RenderClear(renderer_.get());
}

void Renderer::draw(const DrawList& list, const Rect& target) {
    const SDL_Rect viewport{rounded(target.left), rounded(target.top), rounded(target.size().x),
                            rounded(target.size().y)};
    SDL_RenderSetViewport(renderer_.get(), &viewport);
    view_ = list.view;
    zoom_ = target.size().x / view_.size().x;

    const SoftBand& band = list.soft;
    const bool softened = band.resolution < 1 && band.first < band.end;
    for (std::size_t index = 0; index < list.commands.size(); ++index) {
        if (softened && index == band.first) begin_soft_band(target.size() * band.resolution);
        std::visit([this](const auto& each) { draw(each); }, list.commands[index]);
        if (softened && index + 1 == band.end) end_soft_band(viewport);
    }
    batch_.flush();
}

void Renderer::begin_soft_band(Vec size) {
    batch_.flush();
    const int width = std::max(rounded(size.x), 1);
    const int height = std::max(rounded(size.y), 1);
    int kept_width = 0;
    int kept_height = 0;
    if (soft_band_) SDL_QueryTexture(soft_band_.get(), nullptr, nullptr, &kept_width, &kept_height);
    if (kept_width != width || kept_height != height) {
        soft_band_ = OwnedTexture{or_fail(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                                            SDL_TEXTUREACCESS_TARGET, width, height),
                                          "make a texture")};
        SDL_SetTextureBlendMode(soft_band_.get(), premultiplied);
    }

    target_under_band_ = SDL_GetRenderTarget(renderer_.get());
    SDL_SetRenderTarget(renderer_.get(), soft_band_.get());
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 0);
    SDL_RenderClear(renderer_.get());
    zoom_under_band_ = zoom_;
    zoom_ = width / view_.size().x;
}

void Renderer::end_soft_band(const SDL_Rect& viewport) {
    batch_.flush();
    SDL_SetRenderTarget(renderer_.get(), target_under_band_);
    SDL_RenderSetViewport(renderer_.get(), &viewport);
    zoom_ = zoom_under_band_;
    add({soft_band_.get(), {0, 0, 1, 1}, view_}, {}, 1, unturned, to_sdl(colours::white));
}

void Renderer::add(const Patch& patch, Vec at, Scale scale, Vec axis, SDL_Color colour) {
    const Vec origin = at - Vec{view_.left, view_.top};
    const auto place = [&](double x, double y) { return (origin + turned(Vec{x, y} * scale, axis)) * zoom_; };
    const auto [left, top, right, bottom] = patch.area;
    batch_.add(patch, {place(left, top), place(right, top), place(right, bottom), place(left, bottom)},
               colour);
}

void Renderer::draw(const DrawSprite& sprite) {
    const Patch patch = atlases_.patch(sprite.sprite, sprite.frame);
    if (patch.texture)
        add(patch, sprite.at, sprite.scale, along(sprite.angle), to_sdl(sprite.tint, sprite.alpha));
}

void Renderer::draw(const DrawLine& line) {
    const Vec way = line.to - line.from;
    if (way == Vec{}) return;
    const Patch plain{.area = {0, -line.width / 2, length(way), line.width / 2}};
    add(plain, line.from, 1, way / length(way), to_sdl(line.colour, line.alpha));
}

void Renderer::draw(const DrawRect& rect) {
    add({.area = rect.area}, {}, 1, unturned, to_sdl(rect.colour, rect.alpha));
}

void Renderer::draw(const DrawText& text) {
    const int em = font_sizes_[index_of(text.pen.font)];
    const auto [patch, pixels_wide] =
        texts_.line(text.text, std::max(rounded(em * zoom_), 1), rounded(text.spread * zoom_));
    if (!patch.texture) return;

    const double natural_width = pixels_wide / zoom_;
    const double squeeze =
        text.max_width > 0 && natural_width > text.max_width ? text.max_width / natural_width : 1;
    const double share_left = text.pen.align == Align::left ? 0 : text.pen.align == Align::centre ? 0.5 : 1;
    const Vec start = (text.at + Vec{-natural_width * squeeze * share_left, em * 1.0}) * zoom_;
    const Vec on_whole_pixel = Vec{std::round(start.x), std::round(start.y)} / zoom_;
    add(patch, on_whole_pixel, {squeeze / zoom_, 1 / zoom_}, unturned,
        to_sdl(text.pen.colour, text.pen.alpha));
}

void Renderer::draw(const DrawScreenshot& screenshot) {
    add({developed(screenshot.picture), {0, 0, 1, 1}, screenshot.area}, {}, 1, unturned,
        to_sdl(colours::white));
}

} // namespace murk
