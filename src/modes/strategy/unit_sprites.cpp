/*
 * Paints the strategy mode's sprites from plain shapes. emblem_of gives a kind's shapes around a
 * centre at 0, 0, and paint_emblem scales and moves them to where they are wanted; the unit
 * sprite's frames go through it too. The definitions at the end tie each painter to its box and
 * its number of frames.
 */
#include "modes/strategy/unit_sprites.h"

#include <vector>

#include "art/cell_sprites.h"
#include "art/palette.h"

namespace pellavint {
namespace {

struct Emblem {
    std::vector<Rect> blocks;
    std::vector<std::array<Point, 3>> wedges;
};

Emblem emblem_of(UnitKind kind) {
    using Wedge = std::array<Point, 3>;
    switch (kind) {
        case UnitKind::power:
            return {{}, {Wedge{{{3, -12}, {-8, 2}, {1, 2}}}, Wedge{{{-3, 12}, {8, -2}, {-1, -2}}}}};
        case UnitKind::factory:
            return {{{-11, 0, 22, 10}, {6, -11, 5, 13}},
                    {Wedge{{{-11, 1}, {-3, -6}, {-3, 1}}}, Wedge{{{-4, 1}, {4, -6}, {4, 1}}}}};
        case UnitKind::commtower:
            return {{{-7, -11, 14, 3}, {-4, -6, 8, 3}}, {Wedge{{{0, -8}, {-6, 11}, {6, 11}}}}};
        case UnitKind::repair_bay: return {{{-10, -3, 20, 6}, {-3, -10, 6, 20}}};
        case UnitKind::turret: return {{{-10, 5, 20, 5}, {-6, -3, 12, 9}, {-1.5, -11, 3, 10}}};
        case UnitKind::light_jet:
            return {{},
                    {Wedge{{{0, -12}, {-3, 10}, {3, 10}}}, Wedge{{{0, -4}, {-11, 7}, {11, 7}}}}};
        case UnitKind::mamoth_tank: return {{{-11, 2, 22, 7}, {-7, -5, 11, 6}, {2, -4, 10, 2.5}}};
        case UnitKind::wall:
            // Two courses of two bricks with a single one between them. The bricks of a pair end
            // at -0.5 and start at 0.5, which leaves a joint one unit wide.
            return {{{-11, -9, 10.5, 5},
                     {0.5, -9, 10.5, 5},
                     {-5, -2.5, 10, 5},
                     {-11, 4, 10.5, 5},
                     {0.5, 4, 10.5, 5}}};
    }
    // A value without a case, such as frame 0 of the unit sprite, gets no shapes, so only its tile
    // shows.
    return {};
}

void paint_unit(Picture& picture, Rect box, int kind) {
    paint_tile(picture, box);
    paint_emblem(picture, UnitKind{kind}, box.centre(), 0.8, palette::night);
}

void paint_missile(Picture& picture, Rect box, int) {
    picture.fill({box.x, -2, 10, 4}, 1, white);
    picture.triangle({1, -2}, {box.right(), 0}, {1, 2}, white);
}

void paint_waypoint(Picture& picture, Rect box, int) {
    picture.outline(box, box.width / 2, 2, white);
    picture.disc({}, 3, white);
}

// It fades towards the trail's start.
void paint_trail(Picture& picture, Rect box, int) {
    constexpr int bands = 16;
    const double width = box.width / bands;
    for (int band = 0; band < bands; ++band) {
        // In a box 64 wide each band is 4 wide, and the opacity climbs from 1/16 at the left to 1
        // at the right.
        picture.fill({box.x + band * width, box.y, width, box.height}, 0, white,
                     (band + 1.0) / bands);
    }
}

}  // namespace

void paint_emblem(Picture& picture, UnitKind kind, Point centre, double zoom, Color color) {
    const Emblem emblem = emblem_of(kind);
    for (const Rect block : emblem.blocks) {
        // Scaling comes before the move, so the emblem grows about its own centre: at 0.8 its 24
        // units cover 19.2.
        picture.fill(block.scaled({zoom, zoom}).moved(centre), zoom, color);
    }
    for (const auto& [a, b, c] : emblem.wedges) {
        picture.triangle(centre + a * zoom, centre + b * zoom, centre + c * zoom, color);
    }
}

// The frame number is the kind itself, and kinds count from 1, so there is one frame more than
// there are kinds.
const Sprite sprite_unit{Rect::around({}, {32, 32}), unit_kind_count + 1, paint_unit};
const Sprite sprite_missile{Rect::around({}, {16, 4}), 1, paint_missile};
const Sprite sprite_waypoint2{Rect::around({}, {20, 20}), 1, paint_waypoint};
const Sprite sprite_forMissle6{Rect::around({}, {64, 8}), 1, paint_trail};

}  // namespace pellavint
