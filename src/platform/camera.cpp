/*
 * Maps points between window, screen and room by scaling about a corner. CameraWindow's two
 * conversions share one helper and differ only in which rectangle they start from.
 */
#include "platform/camera.h"

#include <algorithm>
#include <cmath>

namespace pellavint {
namespace {

Point carried_over(Point p, Rect from, Rect to) {
    return {to.x + (p.x - from.x) * (to.width / from.width),
            to.y + (p.y - from.y) * (to.height / from.height)};
}

}  // namespace

Point CameraWindow::to_room(Point on_screen) const {
    return carried_over(on_screen, port, view);
}

Point CameraWindow::to_screen(Point in_room) const {
    return carried_over(in_room, view, port);
}

Point room_position(const Cameras& cameras, Point on_screen) {
    const CameraWindow* topmost = &cameras.front();
    for (const CameraWindow& camera : cameras) {
        // Later windows lie on top, so the last match wins and the loop must run to its end.
        if (camera.visible && camera.port.contains(on_screen)) topmost = &camera;
    }
    return topmost->to_room(on_screen);
}

// A window of 1012 by 860 gets scale min(2, 1) = 1 and offset (253, 0). The floor of 1 keeps the
// scale above 0, as to_screen divides by it.
Letterbox::Letterbox(Size window)
    : scale(std::min(std::max(window.width, 1.0) / screen.width,
                     std::max(window.height, 1.0) / screen.height)),
      offset{std::round((window.width - screen.width * scale) / 2),
             std::round((window.height - screen.height * scale) / 2)} {}

}  // namespace pellavint
