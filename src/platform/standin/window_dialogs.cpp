#include "platform/standin/window_dialogs.hpp"

#include "platform/frame/hand_over.hpp"

namespace murk {

std::optional<DrawList> WindowDialogs::picture() const {
    if (boxes_.empty()) return std::nullopt;
    return boxes_.front().picture(font_);
}

std::string WindowDialogs::prompt(std::string_view question, std::string_view fallback) {
    return run_to_end({DialogBox::Form::prompt, question, fallback}).value_or(std::string{fallback});
}

bool WindowDialogs::confirm(std::string_view question) {
    return run_to_end({DialogBox::Form::question, question}).has_value();
}

void WindowDialogs::tell(std::string_view message) {
    run_to_end({DialogBox::Form::message, message});
}

void WindowDialogs::notify(std::string_view message) {
    boxes_.emplace_back(DialogBox::Form::message, message);
}

void WindowDialogs::poll(std::vector<InputEvent>& events) {
    if (run_frame()) boxes_.pop_front();
    hand_over(for_game_, events);
}

std::optional<std::string> WindowDialogs::run_to_end(DialogBox box) {
    boxes_.push_front(std::move(box));
    std::optional<bool> accepted;
    while (!accepted)
        accepted = show_frame_() ? run_frame() : false;
    const auto text = boxes_.front().text();
    boxes_.pop_front();
    return accepted == true ? std::optional{text} : std::nullopt;
}

std::optional<bool> WindowDialogs::run_frame() {
    std::vector<InputEvent> events;
    controls_.poll(events);
    for (const InputEvent& event : events)
        pass_on(event);

    input_.begin_frame(events);
    if (!boxes_.empty()) return boxes_.front().answer(input_);
    // The release of the click that opens a dialog must not answer it.
    input_.forget_presses();
    return std::nullopt;
}

/// Behind a dialog the game hears of no press, but of each release, so that nothing stays held.
/// A touch is released where it can click nothing, and is then back in its true place for the cursor.
void WindowDialogs::pass_on(const InputEvent& event) {
    if (boxes_.empty()) return for_game_.push_back(event);

    if (const auto* touch = std::get_if<TouchEvent>(&event)) {
        constexpr Vec off_screen{-1, -1};
        if (touch->change == TouchEvent::Change::up)
            for_game_.emplace_back(TouchEvent{touch->touch, touch->change, off_screen});
        for_game_.emplace_back(TouchEvent{touch->touch, TouchEvent::Change::moved, touch->place});
        return;
    }
    const auto* key = std::get_if<KeyEvent>(&event);
    const auto* button = std::get_if<PadButtonEvent>(&event);
    const bool is_press =
        (key && key->down) || (button && button->down) || std::holds_alternative<TextEvent>(event);
    if (!is_press) for_game_.push_back(event);
}

} // namespace murk
