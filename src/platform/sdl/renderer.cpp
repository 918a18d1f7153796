/*
 * Draws lists of commands into the window or into a texture. Each command becomes a quad in
 * corners_of, passes through add and waits in batch_, so the batch has to be flushed before the
 * target or viewport changes. view_ and zoom_ say how world units become pixels, and are swapped
 * and put back around a soft band and its runs. That band is drawn at a lower resolution into a
 * texture of its own, with settled runs laid down from kept textures. Screenshots are developed
 * into textures before the list that shows them is drawn.
 */
#include "platform/sdl/renderer.hpp"

#include "platform/frame/reals.hpp"

#include <SDL_image.h>

namespace murk {
namespace {

constexpr Vec unturned{1, 0};

// Clamped first, as a Uint8 cannot hold what an alpha beyond 0 to 1 would give.
SDL_Color to_sdl(Colour colour, double alpha = 1) {
    return {colour.red, colour.green, colour.blue,
            static_cast<Uint8>(rounded(255 * std::clamp(alpha, 0.0, 1.0)))};
}

// Does nothing unless someone is collecting. The first quad starts from its own corner, not from
// an empty rectangle at the origin, which would stretch the reach to there.
void grow(std::optional<Rect>* reach, const std::array<Vec, 4>& corners) {
    if (!reach) return;
    Rect grown = reach->value_or(Rect::around(corners[0], {}));
    for (const Vec corner : corners)
        grown = grown.united(Rect::around(corner, {}));
    *reach = grown;
}

/// With a pixel more all round, for the smoothing between pixels, and within the texture. None where it
/// lies wholly beyond the texture, as the arena's edge or a shake can leave what is drawn.
std::optional<Rect> grown_to_whole_pixels(const Rect& reach, int width, int height) {
    const Rect grown{std::max(std::floor(reach.left) - 1, 0.0), std::max(std::floor(reach.top) - 1, 0.0),
                     std::min(std::ceil(reach.right) + 1, 1.0 * width),
                     std::min(std::ceil(reach.bottom) + 1, 1.0 * height)};
    if (grown.right <= grown.left || grown.bottom <= grown.top) return std::nullopt;
    return grown;
}

/// Pixels of a band's texture by which the view may shake and still keep its runs.
constexpr double run_margin = 16;
/// A run's texture is a whole number of these pixels across and down, so that it seldom has to grow.
constexpr double run_slack = 64;

/// Out to whole steps of the slack, and within the runs' view.
Rect rounded_out(const Rect& area, int width, int height) {
    // An area from 70 to 130 becomes 64 to 192, unless the view ends sooner.
    return {std::max(std::floor(area.left / run_slack) * run_slack, 0.0),
            std::max(std::floor(area.top / run_slack) * run_slack, 0.0),
            std::min(std::ceil(area.right / run_slack) * run_slack, 1.0 * width),
            std::min(std::ceil(area.bottom / run_slack) * run_slack, 1.0 * height)};
}

SDL_Renderer* create_renderer(SDL_Window* window) {
    // SDL reads this hint when a texture is made, so it has to be set before the first one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    return or_fail(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE),
                   "start drawing");
}

} // namespace

// The smaller of the two ratios fits the shape in: 16 by 9 within 1000 by 1000 gives 1000 by
// 562.5, with 218.75 free above and below. Neither side of the shape may be 0.
Rect letterboxed(Vec shape, Vec space) {
    return Rect::around(space / 2, shape * std::min(space.x / shape.x, space.y / shape.y) / 2);
}

Renderer::Renderer(SDL_Window* window, const Artwork& artwork)
    : renderer_{create_renderer(window)}, font_sizes_{artwork.font_sizes}, batch_{renderer_.get()},
      atlases_{renderer_.get(), artwork.data_folder / "art", artwork.sprites}, texts_{renderer_.get(), batch_,
                                                                                      artwork.data_folder /
                                                                                          "typeface.otf"},
      bands_at_once_{WeighedTexture::laid_at_once(renderer_.get())} {
    // Quads without a texture take the renderer's blend mode, and SDL's default would draw
    // translucent lines and rectangles as solid.
    checked(SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND), "blend");
}

void Renderer::present(std::span<const DrawList* const> lists) {
    int width = 0;
    int height = 0;
    checked(SDL_GetRendererOutputSize(renderer_.get(), &width, &height), "measure the window");
    // At least one pixel each way, so that a window without any area does not lead to a zoom of 0,
    // by which drawing text divides.
    const Vec space{std::max(width, 1) * 1.0, std::max(height, 1) * 1.0};

    atlases_.begin_frame();
    // Developing changes the target, the view and the zoom, so it is finished for all lists before
    // anything is drawn into the window.
    for (const DrawList* list : lists)
        develop_screenshots(*list, letterboxed(list->view.size(), space).size());
    clear(colours::black);
    for (const DrawList* list : lists)
        draw(*list, letterboxed(list->view.size(), space));
    // SDL measures fingers within the viewport, and the controls expect them within the window.
    checked(SDL_RenderSetViewport(renderer_.get(), nullptr), "draw on the whole window");
    SDL_RenderPresent(renderer_.get());
}

// Draws at one pixel for each unit of the view, whatever the window's size.
OwnedSurface Renderer::picture_of(const DrawList& list) {
    const Vec size = list.view.size();
    atlases_.begin_frame();
    develop_screenshots(list, size);
    const auto texture = draw_to_texture(list, size);

    OwnedSurface pixels{or_fail(
        SDL_CreateRGBSurfaceWithFormat(0, rounded(size.x), rounded(size.y), 24, SDL_PIXELFORMAT_RGB24),
        "make a picture")};
    // draw_to_texture has gone back to the window, and SDL reads pixels from the current target,
    // so the texture is made the target once more.
    draw_into(texture.get());
    checked(
        SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGB24, pixels->pixels, pixels->pitch),
        "read the picture back");
    draw_into(nullptr);
    return pixels;
}

int Renderer::write_png(const DrawList& list, const std::filesystem::path& file) {
    const int flushes_before = batch_.flushes();
    const OwnedSurface pixels = picture_of(list);
    // IMG_SavePNG returns 0 when it succeeds, the reverse of what or_fail expects, hence the
    // comparison.
    or_fail(IMG_SavePNG(pixels.get(), file.c_str()) == 0, "write " + file.string());
    return batch_.flushes() - flushes_before;
}

// Ends with the window as the target, not the one before, so it must not be called in the midst of
// drawing another list.
OwnedTexture Renderer::draw_to_texture(const DrawList& list, Vec size) {
    OwnedTexture texture{
        or_fail(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                                  std::max(rounded(size.x), 1), std::max(rounded(size.y), 1)),
                "make a texture")};
    draw_into(texture.get());
    clear(colours::black);
    draw(list, {0, 0, size.x, size.y});
    draw_into(nullptr);
    return texture;
}

void Renderer::develop_screenshots(const DrawList& list, Vec size) {
    // The kept frames do not keep their lists alive; a texture goes at the first call after its
    // list has gone.
    std::erase_if(screenshots_, [](const KeptFrame& kept) { return kept.list.expired(); });
    for (const auto& command : list.commands) {
        const auto* screenshot = std::get_if<DrawScreenshot>(&command);
        if (!screenshot || developed(screenshot->picture)) continue;
        // Screenshots within the screenshot come first, since drawing it needs their textures. The
        // picture itself is kept only after that.
        develop_screenshots(*screenshot->picture, size);
        screenshots_.push_back({screenshot->picture, draw_to_texture(*screenshot->picture, size)});
    }
}

// Finds a picture by identity, not by content. A list that has gone locks to null, so a new one at
// the same address is not taken for it.
SDL_Texture* Renderer::developed(const Screenshot& picture) const {
    const auto kept =
        std::ranges::find(screenshots_, picture, [](const KeptFrame& frame) { return frame.list.lock(); });
    return kept == screenshots_.end() ? nullptr : kept->texture.get();
}

void Renderer::clear(Colour colour) {
    checked(SDL_SetRenderDrawColor(renderer_.get(), colour.red, colour.green, colour.blue, 255), "clear");
    checked(SDL_RenderClear(renderer_.get()), "clear");
}

void Renderer::draw_into(SDL_Texture* texture) {
    checked(SDL_SetRenderTarget(renderer_.get(), texture), "draw into a texture");
}

void Renderer::set_viewport(const SDL_Rect& area) {
    checked(SDL_RenderSetViewport(renderer_.get(), &area), "draw in a part of the window");
}

void Renderer::draw(const DrawList& list, const Rect& target) {
    const SDL_Rect viewport{rounded(target.left), rounded(target.top), rounded(target.size().x),
                            rounded(target.size().y)};
    set_viewport(viewport);
    view_ = list.view;
    // Taken from the width alone: the target is expected to have the shape of the view.
    zoom_ = target.size().x / view_.size().x;

    const std::span<const DrawCommand> commands = list.commands;
    const SoftBand& band = list.soft;
    // A band that is empty, reaches past the commands or has full resolution is ignored. Then
    // first and end are both the number of commands, and the first loop draws everything.
    const bool softened = band.resolution < 1 && band.first < band.end && band.end <= commands.size();
    const std::size_t first = softened ? band.first : commands.size();
    const std::size_t end = softened ? band.end : commands.size();
    for (const DrawCommand& command : commands.first(first))
        draw(command);
    if (softened)
        draw_soft_band(commands.subspan(first, end - first), target.size() * band.resolution, viewport);
    for (const DrawCommand& command : commands.subspan(end))
        draw(command);
    // What is still gathered belongs to this target and viewport, and the caller may change either
    // next.
    batch_.flush();
}

// The band's texture, plan and run textures are shared by the lists that have a soft band. The
// steps are: plan, bring the run textures up to date, draw the band small, then lay it down
// enlarged.
void Renderer::draw_soft_band(std::span<const DrawCommand> band, Vec size, const SDL_Rect& viewport) {
    // The commands before the band must reach the old target, and beneath the band.
    batch_.flush();
    const int width = std::max(rounded(size.x), 1);
    const int height = std::max(rounded(size.y), 1);
    // A new size of the view changes the zoom, so the runs' textures would no longer fit even if
    // the band's size stays the same.
    const bool resized = !soft_band_ || soft_band_->width() != width || soft_band_->height() != height ||
                         runs_view_.size() != view_.size();
    if (resized) soft_band_.emplace(renderer_.get(), width, height, bands_at_once_);
    const double zoom = zoom_;
    // A view 800 wide on a band of 400 pixels gives 0.5. Sprites, lines and text all shrink
    // through this one value.
    zoom_ = width / view_.size().x;
    // A shaking view takes the runs along; one that has gone further leaves them behind.
    Vec runs_at = (Vec{runs_view_.left, runs_view_.top} - Vec{view_.left, view_.top}) * zoom_;
    // With a margin of 16 pixels and a shift of at most 8, the area that runs cover still reaches
    // at least 8 pixels past the view on each side.
    const bool afresh =
        resized || std::abs(runs_at.x) > run_margin / 2 || std::abs(runs_at.y) > run_margin / 2;
    if (afresh) {
        runs_view_ = view_;
        runs_at = {};
    }
    const auto steps = runs_.plan(band, afresh);
    // Frees the textures of runs that were given up. Starting afresh frees them all, as new runs
    // never reuse an id.
    std::erase_if(run_textures_, [&](const RunTexture& kept) {
        return std::ranges::none_of(steps, [&](const BandRuns::Step& step) { return step.run == kept.run; });
    });
    SDL_Texture* const target = SDL_GetRenderTarget(renderer_.get());
    // Has to come before the band's texture becomes the target and before reach_ is set, because
    // it changes both.
    update_runs(band, steps, {1.0 * width, 1.0 * height});

    draw_into(soft_band_->get());
    clear_to_nothing();
    std::optional<Rect> reach;
    reach_ = &reach;
    for (const auto& step : steps) {
        if (step.run < 0) {
            for (const DrawCommand& command : band.subspan(step.first, step.end - step.first))
                draw(command);
            continue;
        }
        // There is an entry for each run in the plan: a new run has new pictures, so update_runs
        // has just added it.
        const auto run = std::ranges::find(run_textures_, step.run, &RunTexture::run);
        // The runs' textures count pixels from the outer corner of the margin, which lies that far
        // up and left of the view.
        lay_down(*run, runs_at - Vec{run_margin, run_margin});
    }
    soft_band_->finish(batch_);
    reach_ = nullptr;

    // The target may itself be the texture of a screenshot. SDL starts a texture with a viewport
    // over all of it, so the list's own is set again.
    draw_into(target);
    set_viewport(viewport);
    zoom_ = zoom;
    // Elsewhere the texture is clear, and laying it down would change nothing.
    const auto part = reach ? grown_to_whole_pixels(*reach, width, height) : std::nullopt;
    if (!part) return;
    const Rect source{part->left / width, part->top / height, part->right / width, part->bottom / height};
    const Vec corner{view_.left, view_.top};
    const Vec view_size = view_.size();
    // The zoom is the list's again, so corners given as shares of the view come out at full size
    // on the target.
    soft_band_->lay_down(
        batch_, source,
        corners_of({corner.x + source.left * view_size.x, corner.y + source.top * view_size.y,
                    corner.x + source.right * view_size.x, corner.y + source.bottom * view_size.y},
                   {}, 1, unturned));
}

// Expects zoom_ to be the band's. Leaves the target changed for the caller to set, but puts view_
// back.
void Renderer::update_runs(std::span<const DrawCommand> band, std::span<const BandRuns::Step> steps,
                           Vec size) {
    // Drawn as for the view of the runs, with the margin all round; each texture holds only the part of
    // that which its run covers.
    const Rect view = view_;
    const double margin = run_margin / zoom_;
    const Rect runs_view{runs_view_.left - margin, runs_view_.top - margin, runs_view_.right + margin,
                         runs_view_.bottom + margin};
    // The band's size and the margin on both sides: 400 pixels become 432.
    const int width = rounded(size.x + 2 * run_margin);
    const int height = rounded(size.y + 2 * run_margin);
    for (const auto& step : steps) {
        // A new run has all its pictures from new_from on; one that was merely met again has none
        // and keeps its texture untouched.
        if (step.run < 0 || step.new_from == step.end) continue;
        auto run = std::ranges::find(run_textures_, step.run, &RunTexture::run);
        if (run == run_textures_.end()) run = run_textures_.insert(run, {step.run, {}, {}});
        // Set anew for each run, as the drawing further down moves the view to the corner of that
        // run's area.
        view_ = runs_view;
        auto pictures = band.subspan(step.new_from, step.end - step.new_from);
        const std::optional<Rect> reach = measured(pictures);
        const auto needed = reach ? grown_to_whole_pixels(*reach, width, height) : std::nullopt;
        // Pictures wholly outside the margin need no pixels. Should the run have no texture yet,
        // its first one is drawn with all its pictures, these included.
        if (!needed) continue;
        const Rect& area = run->area;
        const bool fits = run->texture && area.holds(*needed);
        if (!fits) {
            // Made larger, it is drawn again whole: with room to spare, so that this is seldom.
            run->area = rounded_out(run->texture ? area.united(*needed) : *needed, width, height);
            run->texture.emplace(renderer_.get(), rounded(run->area.size().x), rounded(run->area.size().y),
                                 bands_at_once_);
            // A new texture holds nothing, so the run's older pictures are drawn again too, in
            // order.
            pictures = band.subspan(step.first, step.end - step.first);
        }
        draw_into(run->texture->get());
        // A texture that fits keeps what it has, and the new pictures go on top. That gives the
        // right order because runs grow only at their end.
        if (!fits) clear_to_nothing();
        // Moves the area's top left corner to the texture's first pixel: with an area from 64 on
        // and a zoom of 0.5, the view starts 128 units further right. corners_of uses only left
        // and top, so the other two sides need no change.
        view_ = {runs_view.left + run->area.left / zoom_, runs_view.top + run->area.top / zoom_,
                 runs_view.right, runs_view.bottom};
        for (const DrawCommand& command : pictures)
            draw(command);
        run->texture->finish(batch_);
    }
    view_ = view;
}

// Runs the usual drawing with measuring_ set, so that add notes the corners and leaves the batch
// alone. It ends with reach_ null, and so cannot be used while another reach is being collected.
std::optional<Rect> Renderer::measured(std::span<const DrawCommand> pictures) {
    std::optional<Rect> reach;
    reach_ = &reach;
    measuring_ = true;
    for (const DrawCommand& command : pictures)
        draw(command);
    measuring_ = false;
    reach_ = nullptr;
    return reach;
}

void Renderer::lay_down(const RunTexture& run, Vec at) {
    // A run that has only had pictures out of reach has no texture.
    if (!run.texture) return;
    const auto [left, top, right, bottom] = run.area;
    const std::array<Vec, 4> corners{{{left + at.x, top + at.y},
                                      {right + at.x, top + at.y},
                                      {right + at.x, bottom + at.y},
                                      {left + at.x, bottom + at.y}}};
    // Without this, a band made up of runs alone would count as empty and not be laid down.
    grow(reach_, corners);
    run.texture->lay_down(batch_, {0, 0, 1, 1}, corners);
}

void Renderer::clear_to_nothing() {
    // Alpha 0 as well, unlike clear: whatever stays undrawn must let the target beneath show
    // through.
    checked(SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 0), "clear");
    checked(SDL_RenderClear(renderer_.get()), "clear");
}

// Each kind of command needs its own overload of draw. One without would turn back into a
// DrawCommand and come round here for ever.
void Renderer::draw(const DrawCommand& command) {
    std::visit([this](const auto& each) { draw(each); }, command);
}

// Scales, turns, moves and then zooms, in that order. Unturned, a point at 4 with scale 2, placed
// at 110 in a view that starts at 100, lands at (10 + 8) * 3 = 54 with a zoom of 3. The corners go
// clockwise from the top left, as Batch expects.
std::array<Vec, 4> Renderer::corners_of(const Rect& area, Vec at, Scale scale, Vec axis) const {
    const Vec origin = at - Vec{view_.left, view_.top};
    const auto place = [&](double x, double y) { return (origin + turned(Vec{x, y} * scale, axis)) * zoom_; };
    const auto [left, top, right, bottom] = area;
    return {place(left, top), place(right, top), place(right, bottom), place(left, bottom)};
}

void Renderer::add(const Patch& patch, Vec at, Scale scale, Vec axis, SDL_Color colour) {
    const auto corners = corners_of(patch.area, at, scale, axis);
    grow(reach_, corners);
    if (!measuring_) batch_.add(patch, corners, colour);
}

void Renderer::draw(const DrawSprite& sprite) {
    const Patch patch = atlases_.patch(sprite.sprite, sprite.frame);
    // An empty frame must stop here, since the batch would take a missing texture for plain colour
    // and draw a solid quad.
    if (patch.texture)
        add(patch, sprite.at, sprite.scale, along(sprite.angle), to_sdl(sprite.tint, sprite.alpha));
}

void Renderer::draw(const DrawLine& line) {
    const Vec way = line.to - line.from;
    // A line without length has no direction, and the division below would be by 0.
    if (way == Vec{}) return;
    // A flat strip along the x axis, centred on it, which is then turned: from (0, 0) to (3, 4) it
    // is 5 long, with the axis (0.6, 0.8).
    const Patch plain{.area = {0, -line.width / 2, length(way), line.width / 2}};
    add(plain, line.from, 1, way / length(way), to_sdl(line.colour, line.alpha));
}

void Renderer::draw(const DrawRect& rect) {
    add({.area = rect.area}, {}, 1, unturned, to_sdl(rect.colour, rect.alpha));
}

void Renderer::draw(const DrawText& text) {
    // Text is made at its size on the target, not enlarged from another, so its patch is measured
    // in pixels and add gets a scale of 1 / zoom_ to undo the zoom.
    const int em = font_sizes_[index_of(text.pen.font)];
    const auto [patch, pixels_wide] =
        texts_.line(text.text, std::max(rounded(em * zoom_), 1), rounded(text.spread * zoom_));
    if (!patch.texture) return;

    // 300 pixels at a zoom of 2 are 150 units; with a max_width of 100 the squeeze is 2/3. It
    // narrows the line but keeps its height, and a max_width of 0 sets no limit.
    const double natural_width = pixels_wide / zoom_;
    const double squeeze =
        text.max_width > 0 && natural_width > text.max_width ? text.max_width / natural_width : 1;
    const double share_left = text.pen.align == Align::left ? 0 : text.pen.align == Align::centre ? 0.5 : 1;
    // Alignment uses the squeezed width: centred, those 150 units start 50 to the left. The origin
    // lies one em below the given point.
    const Vec start = (text.at + Vec{-natural_width * squeeze * share_left, em * 1.0}) * zoom_;
    // Between two pixels, the linear smoothing would blur the letters.
    const Vec on_whole_pixel = Vec{std::round(start.x), std::round(start.y)} / zoom_;
    add(patch, on_whole_pixel, {squeeze / zoom_, 1 / zoom_}, unturned,
        to_sdl(text.pen.colour, text.pen.alpha));
}

// Relies on develop_screenshots having run for this list; without a texture the area would be
// filled with plain white. With one, white leaves its colours as they are.
void Renderer::draw(const DrawScreenshot& screenshot) {
    add({developed(screenshot.picture), {0, 0, 1, 1}, screenshot.area}, {}, 1, unturned,
        to_sdl(colours::white));
}

} // namespace murk
