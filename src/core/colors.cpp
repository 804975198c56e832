/*
 * Turns colour ids into colours, with one table for each public function. All of them go through
 * look_up, which is told the id of the table's first entry and returns the caller's previous
 * colour for an id outside the table.
 */
#include "core/colors.h"

#include <array>
#include <span>

namespace pellavint {
namespace {

constexpr auto hsv = Color::hsv;
constexpr auto rgb = Color::rgb;
constexpr auto integer = Color::from_integer;

// The position is the id, so a new colour belongs at the end; the array's size, and with it the
// accepted range, follows by itself.
constexpr std::array colors{
    white,
    morvane_blue,
    morvane_red,
    morvane_green,
    morvane_yellow,
    rgb(0x00FFFF),       // cyan
    hsv(10, 187, 245),   // orange
    hsv(80, 160, 255),   // green
    hsv(20, 127, 255),   // brown
    hsv(220, 127, 255),  // purple
    hsv(60, 127, 255),   // army green
    hsv(36, 200, 255),   // yellow
    hsv(0, 205, 255),    // red
    black,
};

constexpr std::array new_colors{
    hsv(167, 127, 255), hsv(0, 205, 255),  hsv(40, 127, 255), hsv(80, 127, 255),
    hsv(220, 127, 255), hsv(60, 127, 255), hsv(20, 127, 255), hsv(10, 187, 245),
};

constexpr std::array added_colors{
    rgb(0xA77FFF), rgb(0x00CDFF), rgb(0x00FF00), rgb(0xFFFF00), rgb(0x00FFFF), rgb(0x0ABBF5),
    rgb(0x507FFF), rgb(0x147FFF), rgb(0xDC7FFF), rgb(0x3C7FFF), rgb(0x287FFF), rgb(0x00CDFF),
};

// Ids count from 1 here. The entry for id 11 repeats that of id 4, and removing it would shift the
// ids after it.
constexpr std::array added_colors2{
    integer(16711680), integer(255),   integer(65280),    integer(65535),    integer(16776960),
    integer(4235519),  integer(32768), integer(16711935), integer(8388736),  integer(8388608),
    integer(65535),    integer(128),   integer(12632256), integer(16777215),
};

Color look_up(std::span<const Color> table, int first_id, int id, Color previous) {
    // The lower bound is tested first, so the subtraction cannot overflow for a very low id. With
    // 8 entries and first_id 1, id 8 reads index 7, while id 9 gives 8 and falls back to
    // `previous`.
    const bool listed = id >= first_id && id - first_id < std::ssize(table);
    return listed ? table[id - first_id] : previous;
}

}  // namespace

Color script_get_color(int id, Color previous) {
    return look_up(colors, 0, id, previous);
}

Color script_get_color_new(int id, Color previous) {
    return look_up(new_colors, 1, id, previous);
}

Color script_add_color(int id, Color previous) {
    return look_up(added_colors, 1, id, previous);
}

Color script_add_color2(int id, Color previous) {
    return look_up(added_colors2, 1, id, previous);
}

}  // namespace pellavint
