/*
 * Translates single SDL events into the game's input events and keeps nothing between calls.
 * to_input_event picks the case by event type and leaves mouse buttons and keys to helpers.
 * Pointer positions go through the letterbox, so the game gets them on its own screen and not in
 * the window.
 */
#include "platform/sdl/input_events.h"

namespace pellavint {
namespace {

Point on_screen(const Letterbox& letterbox, int x, int y) {
    return letterbox.to_screen({static_cast<double>(x), static_cast<double>(y)});
}

std::optional<InputEvent> button_changed(const SDL_MouseButtonEvent& event,
                                         const Letterbox& letterbox) {
    // Other buttons end here, so the choice below has to tell only left from right.
    if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) return std::nullopt;
    return ButtonChanged{event.button == SDL_BUTTON_LEFT ? Button::left : Button::right,
                         event.state == SDL_PRESSED, on_screen(letterbox, event.x, event.y)};
}

// Both Enter keys count as one, and a key without a case still makes an event, as Key::other.
Key key_of(SDL_Keycode code) {
    switch (code) {
        case SDLK_BACKSPACE: return Key::backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::enter;
        default: return Key::other;
    }
}

}  // namespace

std::optional<InputEvent> to_input_event(const SDL_Event& event, const Letterbox& letterbox) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            return PointerMoved{on_screen(letterbox, event.motion.x, event.motion.y)};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return button_changed(event.button, letterbox);
        case SDL_MOUSEWHEEL: return WheelTurned{event.wheel.y};
        case SDL_KEYDOWN:
        case SDL_KEYUP: return KeyChanged{key_of(event.key.keysym.sym), event.type == SDL_KEYDOWN};
        case SDL_TEXTINPUT: return TextTyped{event.text.text};
        case SDL_QUIT: return WindowClosed{};
        default: return std::nullopt;
    }
}

}  // namespace pellavint
