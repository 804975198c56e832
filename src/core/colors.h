#pragma once

#include "platform/draw/color.h"

namespace pellavint {

inline constexpr Color morvane_blue = Color::hsv(160, 197, 255);
inline constexpr Color morvane_red = Color::hsv(0, 197, 255);
inline constexpr Color morvane_green = Color::hsv(80, 197, 255);
inline constexpr Color morvane_yellow = Color::hsv(40, 197, 255);

// 0 is white, 1 to 4 are the seats, 5 to 13 further colours. An id without a colour leaves the
// caller with the one it had before.
Color script_get_color(int id, Color previous = white);

// Older tables, which the game no longer uses.
Color script_get_color_new(int id, Color previous = white);  // 1 to 8
Color script_add_color(int id, Color previous = white);      // 1 to 12
Color script_add_color2(int id, Color previous = white);     // 1 to 14

}  // namespace pellavint
