/*
 * Each poll empties SDL's event queue and appends what it means to the caller's list. Keys, text,
 * mouse and fingers are translated here, and whatever is left goes to gamepad_. Mouse and fingers
 * both become TouchEvents, placed by the window's share_of_picture(), so the game need not tell
 * them apart. A request to quit adds no event and only sets a flag.
 */
#include "platform/sdl/sdl_controls.hpp"

#include "platform/sdl/sdl_window.hpp"

namespace murk {
namespace {

// By their place on the keyboard, so that walking lies under the left hand in every layout.
constexpr std::pair<SDL_Scancode, Key> keys[]{
    {SDL_SCANCODE_W, Key::w},
    {SDL_SCANCODE_A, Key::a},
    {SDL_SCANCODE_S, Key::s},
    {SDL_SCANCODE_D, Key::d},
    {SDL_SCANCODE_U, Key::u},
    {SDL_SCANCODE_8, Key::digit_8},
    {SDL_SCANCODE_LEFT, Key::left},
    {SDL_SCANCODE_UP, Key::up},
    {SDL_SCANCODE_RIGHT, Key::right},
    {SDL_SCANCODE_DOWN, Key::down},
    {SDL_SCANCODE_SPACE, Key::space},
    {SDL_SCANCODE_RETURN, Key::enter},
    {SDL_SCANCODE_KP_ENTER, Key::enter},
    {SDL_SCANCODE_ESCAPE, Key::escape},
    {SDL_SCANCODE_BACKSPACE, Key::backspace},
    {SDL_SCANCODE_LCTRL, Key::control},
    {SDL_SCANCODE_RCTRL, Key::control},
    {SDL_SCANCODE_LALT, Key::alt},
    {SDL_SCANCODE_RALT, Key::alt},
};

// A key outside the table still yields an event, as Key::other.
Key key_at(SDL_Scancode place) {
    const auto* found = std::ranges::find(keys, place, &std::pair<SDL_Scancode, Key>::first);
    return found == std::end(keys) ? Key::other : found->second;
}

/// It moves the mouse. A device that SDL no longer knows is none: its fingers still have to be lifted.
bool is_touchpad(SDL_TouchID device) {
    const auto type = SDL_GetTouchDeviceType(device);
    return type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
}

} // namespace

SdlControls::SdlControls(const SdlWindow& window) : window_{window} {
    // Fingers come as fingers; as a mouse too, the first would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front then arrives as a click too, instead of being
    // swallowed.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

void SdlControls::poll(std::vector<InputEvent>& events) {
    // The gamepad starts in the second poll, so the first does not wait for it. The counter stops
    // at 2, and start() runs once.
    if (polls_ < 2 && ++polls_ == 2) gamepad_.start();
    for (SDL_Event event; SDL_PollEvent(&event) != 0;)
        translate(event, events);
}

void SdlControls::translate(const SDL_Event& event, std::vector<InputEvent>& events) {
    using enum TouchEvent::Change;
    switch (event.type) {
    case SDL_QUIT: asked_to_quit_ = true; break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // A held key repeats its SDL_KEYDOWN; only the first of them passes.
        if (event.key.repeat == 0)
            events.emplace_back(KeyEvent{key_at(event.key.keysym.scancode), event.type == SDL_KEYDOWN});
        break;
    case SDL_TEXTINPUT: events.emplace_back(TextEvent{event.text.text}); break;
    case SDL_MOUSEMOTION: events.emplace_back(mouse_event(moved, event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            events.emplace_back(
                mouse_event(event.button.state == SDL_PRESSED ? down : up, event.button.x, event.button.y));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: translate_finger(event.tfinger, events); break;
    default: gamepad_.translate(event, events);
    }
}

// The mouse reports as touch 0, the number that the first finger slot has as well.
TouchEvent SdlControls::mouse_event(TouchEvent::Change change, int x, int y) const {
    return {0, change, window_.share_of_picture({static_cast<double>(x), static_cast<double>(y)})};
}

void SdlControls::translate_finger(const SDL_TouchFingerEvent& finger, std::vector<InputEvent>& events) {
    using enum TouchEvent::Change;
    if (is_touchpad(finger.touchId)) return;

    const auto change = finger.type == SDL_FINGERDOWN ? down : finger.type == SDL_FINGERUP ? up : moved;
    // A new finger takes the first free slot, and later events look for the slot that holds its
    // id. If fingers 7 and 9 hold slots 0 and 1 and 7 is lifted, the next finger gets slot 0 while
    // 9 stays at 1.
    const auto slot =
        std::ranges::find(fingers_, change == down ? std::nullopt : std::optional{finger.fingerId});
    // With all slots taken, a further finger is ignored, and so are its moves and its lifting,
    // because no slot holds its id.
    if (slot == fingers_.end()) return;
    *slot = change == up ? std::nullopt : std::optional{finger.fingerId};

    // SDL gives a finger's place as a share of the window, so 0.5 in a window 800 wide becomes 400
    // before the window converts it.
    const Vec place = window_.share_of_picture(window_.size() * Scale{finger.x, finger.y});
    events.emplace_back(TouchEvent{static_cast<int>(slot - fingers_.begin()), change, place});
}

} // namespace murk
