#pragma once

#include "platform/geometry.h"

namespace pellavint {

enum ZoomDirection { ZoomOut, ZoomIn };

// One step about the view's centre. Only the width is tested; the height follows at 3 to 4.
void script_game_zoom(Rect& view, Size room, ZoomDirection direction);

// Pulls the view back inside the room. One that is too large keeps its right and bottom edges in.
void script_hold_zoom_setting(Rect& view, Size room);

}  // namespace pellavint
