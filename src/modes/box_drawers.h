#pragma once

#include "platform/instance.h"

// Frames around a box, tiled from the frames of a border sprite. Each edge tile is drawn once for
// every row or column that it faces, which shows when the tiles are translucent.

namespace pellavint {

struct TiledBox {
    Rect box;
    double box_line_size = 0;  // the spread of a cut corner's three tiles
    const Sprite& border_sprite;
    double sprite_size = 0;  // the step from tile to tile; unless above 0, nothing is drawn
    Color my_color = white;
    double transparency = 1;  // 1 is solid
};

// Both take the scale and the angle of their tiles from the caller.

// Square corners and a tiled interior, from frames 0 to 8.
void script_draw_interface_box(DrawList& draw, const Instance& caller, const TiledBox& tiled);

// An outline with cut corners, two steps wider and higher than the box, from frames 0 to 15.
void script_draw_interface_box2(DrawList& draw, const Instance& caller, const TiledBox& tiled);

// A thin border at a distance around the box, glowing outward or inward, from frames 0 to 11.
void script_draw_sprite_border(DrawList& draw, Rect box, double distance,
                               const Sprite& border_sprite, bool glow_out);

}  // namespace pellavint
