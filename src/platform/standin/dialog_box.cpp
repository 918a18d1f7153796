/*
 * Lays out, runs and draws a modal box in one of three forms: a message, a yes-or-no question or a
 * prompt with a text field. The constructor fixes the panel and the buttons once, on a 1280 by 720
 * screen of its own. After that, each frame's input goes to answer, which yields a value once the
 * user decides, and picture draws the current state. Both use the same button areas, so what is
 * seen is what can be clicked.
 */
#include "platform/standin/dialog_box.hpp"

#include "platform/frame/utf8.hpp"

namespace murk {
namespace {

constexpr Vec screen{1280, 720};
constexpr double panel_width = 720;
constexpr double margin = 32;
constexpr double line_height = 42;
constexpr double field_height = 56;
constexpr Vec choice_size{170, 56};
constexpr std::size_t longest_line = 42;
constexpr std::size_t longest_text = 32;

constexpr Colour panel_colour{23, 27, 36};
constexpr Colour accent{240, 138, 36};
constexpr Colour paper{246, 238, 219};
constexpr Colour accepting{79, 168, 61};
constexpr Colour refusing{57, 64, 77};

// Breaks at the last space that leaves at most 42 bytes on the line, and drops that space. If
// there is no such space, the whole rest becomes one line, however long.
std::vector<std::string> wrapped(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const auto end = text.size() > longest_line ? text.rfind(' ', longest_line) : text.npos;
        lines.emplace_back(text.substr(0, end));
        // The last line has no space after it, so the count is capped at what is left.
        text.remove_prefix(std::min(lines.back().size() + 1, text.size()));
    }
    return lines;
}

} // namespace

DialogBox::DialogBox(Form form, std::string_view message, std::string_view text)
    : form_{form}, lines_{wrapped(message)}, text_{text} {
    // Three margins: above the text, above the buttons and below them. One line of message makes
    // 96 + 42 + 56 = 194; a prompt adds 56 + 16 for its field, making 266.
    const double height = 3 * margin + line_height * static_cast<double>(lines_.size()) + choice_size.y +
                          (form == Form::prompt ? field_height + margin / 2 : 0);
    panel_ = Rect::around(screen / 2, Vec{panel_width, height} / 2);

    const auto choice_at = [&](double across) {
        return Rect::around({screen.x / 2 + across, panel_.bottom - margin - choice_size.y / 2},
                            choice_size / 2);
    };
    if (form == Form::message)
        choices_ = {{"OK", choice_at(0), true}};
    else
        choices_ = {{form == Form::question ? "Yes" : "OK", choice_at(-105), true},
                    {form == Form::question ? "No" : "Cancel", choice_at(105), false}};
}

// Empty while the box is to stay open. Editing comes first, so that text typed in the same frame
// as Enter still counts. Escape refuses even a plain message, whose only button accepts.
std::optional<bool> DialogBox::answer(const Input& input) {
    if (form_ == Form::prompt) edit(input);
    if (input.key(Key::enter).pressed || input.pad(PadButton::a).released) return true;
    if (input.key(Key::escape).pressed || input.pad(PadButton::b).released) return false;
    for (const Choice& choice : choices_)
        if (input.mouse().released && choice.area.contains(input.mouse().place * Scale{screen.x, screen.y}))
            return choice.accepts;
    return std::nullopt;
}

// While the text is selected, the first keystroke replaces it all, and backspace empties it. A
// frame with neither leaves the selection alone. Past 32 characters, the excess is cut from the
// end.
void DialogBox::edit(const Input& input) {
    const bool erases = input.key(Key::backspace).pressed;
    if (!erases && input.typed().empty()) return;
    if (text_is_selected_) text_.clear();
    text_is_selected_ = false;
    if (erases) erase_last_character(text_);
    text_ = std::string{first_characters(text_ + input.typed(), longest_text)};
}

// Commands are in drawing order, each over those before it.
DrawList DialogBox::picture(Font font) const {
    DrawList list{.view = {0, 0, screen.x, screen.y}};
    const auto fill = [&](const Rect& area, Colour colour, double alpha = 1) {
        list.commands.emplace_back(DrawRect{area, colour, alpha});
    };
    const auto write = [&](const std::string& text, double centre_x, double centre_y, Colour colour) {
        const Vec at{centre_x, centre_y - line_height / 2};
        list.commands.emplace_back(
            DrawText{text, at, {font, Align::centre, colour}, panel_width - 3 * margin});
    };

    fill(list.view, colours::black, 0.6);
    // Three units larger on every side than the panel drawn over it, which leaves a border.
    fill(Rect::around(panel_.centre(), panel_.size() / 2 + Vec{3, 3}), accent);
    fill(panel_, panel_colour);
    // Walks down the same distances that the constructor added up for the height, so the two must
    // change together.
    double top = panel_.top + margin;
    for (const auto& line : lines_) {
        write(line, screen.x / 2, top + line_height / 2, paper);
        top += line_height;
    }
    if (form_ == Form::prompt) {
        const Rect field{panel_.left + margin, top + margin / 2, panel_.right - margin,
                         top + margin / 2 + field_height};
        fill(field, paper);
        // The caret is only drawn, not stored in the text. Selected text is grey and has none.
        write(text_is_selected_ ? text_ : text_ + '|', screen.x / 2, field.centre().y,
              text_is_selected_ ? colours::grey : panel_colour);
    }
    for (const auto& [label, area, accepts] : choices_) {
        fill(area, accepts ? accepting : refusing);
        write(label, area.centre().x, area.centre().y, colours::white);
    }
    return list;
}

} // namespace murk
