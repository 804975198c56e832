#pragma once

#include "platform/draw/draw_list.h"

namespace pellavint {

// Draws a count of frames as hours, minutes and seconds. `rate` is frames per second, above 0.
void script_morvane_time_keeper(DrawList& draw, int frames, Point at, int rate);

}  // namespace pellavint
