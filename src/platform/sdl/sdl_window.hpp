#pragma once

#include "platform/ports/desktop.hpp"
#include "platform/sdl/renderer.hpp"

namespace murk {

/// The game's window. Throws if there is no display to open it on.
class SdlWindow final : public Window {
public:
    SdlWindow(const std::string& title, Vec size, const Artwork& artwork);

    /// Shows a frame, and over it the system dialog if there is one.
    void present(const DrawList& picture, const DrawList* dialog);
    /// A point of the window as a share of the letterboxed picture. One in the bars counts as on the
    /// edge, where the game's own pointer can still be seen.
    [[nodiscard]] Vec share_of_picture(Vec point) const;
    [[nodiscard]] Renderer& renderer() { return renderer_; }

    void enter_full_screen() override;
    [[nodiscard]] bool is_full_screen() const override;
    [[nodiscard]] Vec size() const override;
    [[nodiscard]] Vec pointer() const override;
    void place_pointer(Vec at) override;
    void flush_textures() override { flush_wanted_ = true; }

private:
    struct Library {
        Library();
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
        ~Library() { SDL_Quit(); }
    };

    Library library_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Renderer renderer_;
    Vec picture_shape_;
    bool flush_wanted_ = false;
};

} // namespace murk
