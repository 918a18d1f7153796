#pragma once

#include "platform/frame/input.hpp"
#include "platform/ports/draw_list.hpp"

#include <optional>

namespace murk {

/// One system dialog: its layout, its picture, and what mouse, touch, keys and gamepad do to it.
class DialogBox {
public:
    enum class Form : std::uint8_t { message, question, prompt };

    DialogBox(Form form, std::string_view message, std::string_view text = {});

    /// Whether it was accepted, once it has been answered.
    [[nodiscard]] std::optional<bool> answer(const Input& input);
    [[nodiscard]] const std::string& text() const { return text_; }
    [[nodiscard]] DrawList picture(Font font) const;

private:
    struct Choice {
        const char* label;
        Rect area;
        bool accepts;
    };

    void edit(const Input& input);

    Form form_;
    std::vector<std::string> lines_;
    std::vector<Choice> choices_;
    Rect panel_;
    std::string text_;
    bool text_is_selected_ = true; ///< As it was offered: typing replaces it.
};

} // namespace murk
