#include "platform/sdl/sdl_window.hpp"

#include "platform/frame/reals.hpp"

#include <utility>

namespace murk {
namespace {

Vec to_vec(SDL_Point point) {
    return {static_cast<double>(point.x), static_cast<double>(point.y)};
}

SDL_Window* open_window(const std::string& title, Vec size) {
    if (SDL_Rect desk; SDL_GetDisplayUsableBounds(0, &desk) == 0)
        size = {std::min<double>(size.x, desk.w), std::min<double>(size.y, desk.h)};
    // Asking for OpenGL at once spares SDL from making the window twice; without it, SDL draws in software.
    SDL_Window* window = nullptr;
    for (const Uint32 drawing : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}})
        if (!window)
            window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      rounded(size.x), rounded(size.y),
                                      drawing | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    return or_fail(window, "open a window");
}

} // namespace

SdlWindow::Library::Library() {
    // Outside a desktop, merely trying Wayland prints an error of its own.
    if (SDL_getenv("XDG_RUNTIME_DIR") == nullptr) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    // SDL falls back on drivers that show nothing, and a game that nobody can see is of no use.
    const std::string_view driver = SDL_Init(SDL_INIT_VIDEO) == 0 ? SDL_GetCurrentVideoDriver() : "dummy";
    if (driver == "dummy" || driver == "offscreen" || driver == "evdev") {
        SDL_Quit();
        throw std::runtime_error{"there is no display to open a window on"};
    }
}

SdlWindow::SdlWindow(const std::string& title, Vec size, const Artwork& artwork)
    : window_{open_window(title, size)}, renderer_{window_.get(), artwork}, picture_shape_{size} {}

void SdlWindow::present(const DrawList& picture, const DrawList* dialog) {
    picture_shape_ = picture.view.size();
    SDL_ShowCursor(picture.has_own_pointer && !dialog ? SDL_DISABLE : SDL_ENABLE);
    const DrawList* const lists[]{&picture, dialog};
    renderer_.present({lists, dialog ? 2U : 1U});
    // Only now is it known what the room that follows a flush still draws.
    if (std::exchange(flush_wanted_, false)) renderer_.flush_textures();
}

Vec SdlWindow::share_of_picture(Vec point) const {
    const Rect picture = letterboxed(picture_shape_, size());
    const Vec inside = picture.nearest_to(point);
    return {(inside.x - picture.left) / picture.size().x, (inside.y - picture.top) / picture.size().y};
}

void SdlWindow::enter_full_screen() {
    if (is_full_screen()) return;
    // Without a window manager nobody enlarges the window, but SDL draws as if somebody had.
    if (SDL_Rect screen; SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_.get()), &screen) == 0) {
        SDL_SetWindowPosition(window_.get(), screen.x, screen.y);
        SDL_SetWindowSize(window_.get(), screen.w, screen.h);
    }
    SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool SdlWindow::is_full_screen() const {
    return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

Vec SdlWindow::size() const {
    SDL_Point size;
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return to_vec(size);
}

Vec SdlWindow::pointer() const {
    SDL_Point pointer;
    SDL_GetMouseState(&pointer.x, &pointer.y);
    return to_vec(pointer);
}

void SdlWindow::place_pointer(Vec at) {
    SDL_WarpMouseInWindow(window_.get(), rounded(at.x), rounded(at.y));
}

} // namespace murk
