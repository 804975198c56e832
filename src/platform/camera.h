#pragma once

#include <array>

#include "platform/draw/color.h"
#include "platform/geometry.h"

namespace pellavint {

// The screen, in the units that everything is laid out in.
inline constexpr Rect screen{0, 0, 506, 860};

// Shows a part of the room on a part of the screen, and hides whatever lies under that.
struct CameraWindow {
    bool visible = false;
    Rect view = screen;  // in the room
    Rect port = screen;  // on the screen
    Color backdrop;

    Point to_room(Point on_screen) const;
    Point to_screen(Point in_room) const;

    friend bool operator==(const CameraWindow&, const CameraWindow&) = default;
};

// Higher numbers lie on top.
using Cameras = std::array<CameraWindow, 3>;

// By the topmost visible window under the point, or by window 0 where there is none.
Point room_position(const Cameras& cameras, Point on_screen);

// The screen fitted into a window with its proportions kept, and bars at the sides.
struct Letterbox {
    explicit Letterbox(Size window);

    Point to_window(Point on_screen) const { return on_screen * scale + offset; }
    Point to_screen(Point in_window) const { return (in_window - offset) * (1 / scale); }

    double scale;  // pixels per unit
    Point offset;
};

}  // namespace pellavint
