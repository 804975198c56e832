#pragma once

#include <string>
#include <variant>

#include "platform/geometry.h"

namespace pellavint {

// What an instance hears of the mouse.
enum class Mouse {
    left_press,
    left_held,
    left_release,
    right_press,
    right_held,
    right_release,
    wheel_up,
    wheel_down,
};

enum class Button { left, right };
enum class Key { backspace, enter, other };

// What the front end, or a test, feeds a frame with. Positions are on the screen.

struct PointerMoved {
    Point to;
};

struct ButtonChanged {
    Button button = Button::left;
    bool down = false;
    Point at;
};

struct WheelTurned {
    int notches = 0;  // up is positive
};

struct KeyChanged {
    Key key = Key::other;
    bool down = false;
};

struct TextTyped {
    std::string text;
};

struct WindowClosed {};

using InputEvent =
    std::variant<PointerMoved, ButtonChanged, WheelTurned, KeyChanged, TextTyped, WindowClosed>;

}  // namespace pellavint
