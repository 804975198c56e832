/*
 * Changes the size of a view by a fixed step about its centre, then moves it back inside the room.
 */
#include "modes/strategy/zoom.h"

#include <algorithm>

namespace pellavint {
namespace {

constexpr Size zoom_step{64, 48};
constexpr double narrow_enough = 128;

}  // namespace

void script_game_zoom(Rect& view, Size room, ZoomDirection direction) {
    double steps = 0;
    if (direction == ZoomOut && view.width <= room.width - zoom_step.width) steps = 1;
    // From 192 the width goes to 128 and stays there; with 0 steps the view still passes through
    // the hold below.
    if (direction == ZoomIn && view.width > narrow_enough) steps = -1;
    view = Rect::around(view.centre(), {view.width + steps * zoom_step.width,
                                        view.height + steps * zoom_step.height});
    script_hold_zoom_setting(view, room);
}

void script_hold_zoom_setting(Rect& view, Size room) {
    view.x = std::min(std::max(view.x, 0.0), room.width - view.width);
    view.y = std::min(std::max(view.y, 0.0), room.height - view.height);
}

}  // namespace pellavint
