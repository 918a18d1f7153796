#pragma once

#include "platform/ports/desktop.hpp"
#include "platform/standin/dialog_box.hpp"

#include <deque>
#include <functional>

namespace murk {

/// System dialogs that are drawn in the game's own window. The game's controls pass through here,
/// for a dialog that is open keeps the input to itself.
class WindowDialogs final : public SystemDialogs, public Controls {
public:
    /// While a dialog blocks the game, `show_frame` is to show one frame and wait for the next. It
    /// returns false to cancel the dialog, as when the window is closed.
    WindowDialogs(Controls& controls, Font font, std::function<bool()> show_frame)
        : controls_{controls}, font_{font}, show_frame_{std::move(show_frame)} {}

    /// Of the dialog that is open, if one is.
    [[nodiscard]] std::optional<DrawList> picture() const;

    [[nodiscard]] std::string prompt(std::string_view question, std::string_view fallback) override;
    [[nodiscard]] bool confirm(std::string_view question) override;
    void tell(std::string_view message) override;
    void notify(std::string_view message) override;

    void poll(std::vector<InputEvent>& events) override;
    void rumble(double level) override { controls_.rumble(level); }

private:
    void pass_on(const InputEvent& event);
    [[nodiscard]] std::optional<bool> run_frame();
    /// The box's text, if it is accepted.
    std::optional<std::string> run_to_end(DialogBox box);

    Controls& controls_;
    Font font_;
    std::function<bool()> show_frame_;
    std::deque<DialogBox> boxes_; ///< The first is the one on show.
    Input input_;
    std::vector<InputEvent> for_game_;
};

} // namespace murk
