/*
 * Draws borders as lists of tiles, each a frame number with an offset from the box's corner, which
 * a Tiler draws in list order with one shared style. The two interface boxes take that style from
 * the TiledBox and the caller and advance by its sprite_size; the sprite border advances by 1 and
 * keeps the default style. for_each_offset supplies the repeated tiles, so what a function draws
 * after it lies on top.
 */
#include "modes/box_drawers.h"

#include <initializer_list>

namespace pellavint {
namespace {

struct Tile {
    int frame;
    Point offset;  // from the box's corner
};

struct Tiler {
    void operator()(std::initializer_list<Tile> tiles) const {
        for (const Tile& tile : tiles) draw.sprite(sprite, tile.frame, corner + tile.offset, style);
    }

    DrawList& draw;
    const Sprite& sprite;
    Point corner;
    SpriteStyle style;
};

Tiler tiler_for(DrawList& draw, const Instance& caller, const TiledBox& tiled) {
    return {draw,
            tiled.border_sprite,
            tiled.box.corner(),
            {tiled.my_color, tiled.transparency, caller.scale, caller.angle}};
}

// Column by column, from `first` steps in up to the last step short of the limit.
template <class Visit>
void for_each_offset(int first, double step, Size limit, Visit visit) {
    // With first 1, step 16 and a limit of 64 by 48, the visits pair 16, 32 and 48 across with 16
    // and 32 down. A step of 0 would never reach a positive limit, hence the tests of sprite_size
    // before the calls.
    for (int i = first; i * step < limit.width; ++i) {
        for (int j = first; j * step < limit.height; ++j) visit(i * step, j * step);
    }
}

}  // namespace

void script_draw_interface_box(DrawList& draw, const Instance& caller, const TiledBox& tiled) {
    if (!(tiled.sprite_size > 0)) return;
    const Tiler tiles = tiler_for(draw, caller, tiled);
    const double w = tiled.box.width;
    const double h = tiled.box.height;
    // The edges share the interior's double loop, so a box no higher than one step gets no top or
    // bottom tiles either, only its corners.
    for_each_offset(1, tiled.sprite_size, {w, h}, [&](double i, double j) {
        tiles({{0, {i, 0}}, {1, {w, j}}, {2, {i, h}}, {3, {0, j}}, {8, {i, j}}});
    });
    tiles({{4, {0, 0}}, {5, {w, 0}}, {6, {w, h}}, {7, {0, h}}});
}

void script_draw_interface_box2(DrawList& draw, const Instance& caller, const TiledBox& tiled) {
    if (!(tiled.sprite_size > 0)) return;
    const Tiler tiles = tiler_for(draw, caller, tiled);
    const double w = tiled.box.width;
    const double h = tiled.box.height;
    const double s = tiled.sprite_size;
    const Point falling = Point{1, 1} * tiled.box_line_size;
    const Point rising = Point{1, -1} * tiled.box_line_size;
    const Point top_left{s, s};
    const Point top_right{w + s, s};
    const Point bottom_left{s, h + s};
    const Point bottom_right{w + s, h + s};

    tiles({{9, {2 * s, 0}}, {10, {w, 0}}});
    tiles({{8, top_left}, {8, top_left + rising}, {8, top_left - rising}});
    tiles({{11, top_right - falling}, {11, top_right}, {11, top_right + falling}});
    tiles({{7, {0, 2 * s}}, {12, {w + 2 * s, 2 * s}}});
    // Starts at step 3 because the cut corner and the end tile at 2 * s fill the steps before it;
    // the end tiles at w and h close the far ends.
    for_each_offset(3, s, {w, h}, [&](double i, double j) {
        tiles({{2, {i, 0}}, {3, {w + 2 * s, j}}, {0, {i, h + 2 * s}}, {1, {0, j}}});
    });
    tiles({{4, {0, h}}});
    tiles({{5, bottom_left - falling}, {5, bottom_left}, {5, bottom_left + falling}});
    tiles({{6, {2 * s, h + 2 * s}}, {13, {w + 2 * s, h}}});
    tiles({{14, bottom_right + rising}, {14, bottom_right}, {14, bottom_right - rising}});
    tiles({{15, {w, h + 2 * s}}});
}

void script_draw_sprite_border(DrawList& draw, Rect box, double distance,
                               const Sprite& border_sprite, bool glow_out) {
    const Tiler tiles{draw, border_sprite, box.corner()};
    const double before = -distance;
    const double right = box.width + distance;
    const double bottom = box.height + distance;

    // An edge that glows inward is the opposite edge's tile.
    const auto edge = [=](int clockwise) { return glow_out ? clockwise : (clockwise + 2) % 4; };
    const auto corner = [=](int clockwise) { return (glow_out ? 4 : 8) + clockwise; };
    // The cost grows with the area: a box of 10 by 5 makes 12 * 7 = 84 visits of four tiles each.
    for_each_offset(0, 1, {box.width + 2, box.height + 2}, [&](double i, double j) {
        tiles({{edge(0), {i, before}},
               {edge(1), {right, j}},
               {edge(2), {i, bottom}},
               {edge(3), {before, j}}});
    });
    tiles({{corner(0), {before, before}},
           {corner(1), {right, before}},
           {corner(2), {right, bottom}},
           {corner(3), {before, bottom}}});
}

}  // namespace pellavint
