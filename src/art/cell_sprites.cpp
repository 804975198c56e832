/*
 * Paints the cells of the board, of pieces and panels, and of the lobby's preview. Each sprite
 * joins a box, a frame count and a painter. The painters shared between sizes take their corners
 * and radii from the width of the box they are given, so the same shape serves a 21 wide board
 * cell and a 15 wide piece cell.
 */
#include "art/cell_sprites.h"

#include <array>

#include "art/palette.h"

namespace pellavint {
namespace {

// Less than the 22 of the large board's cells, so that neighbours stay apart there too.
constexpr Rect board_cell{0, 0, 21, 21};
// One short of the cell size, 16 - 1 = 15, so tiles set piece_cell_size apart keep a gap of one.
constexpr Rect piece_cell{0, 0, piece_cell_size - 1, piece_cell_size - 1};
constexpr Rect preview_cell{0, 0, 4, 4};

// They are drawn at half strength over the night, which keeps them all darker than any seat.
constexpr std::array<Color, cell_background_count> backgrounds{
    Color::rgb(0x3D4764), Color::rgb(0x000000), Color::rgb(0x85827C), Color::rgb(0x74481C),
    Color::rgb(0x0B6B66), Color::rgb(0x62307A), Color::rgb(0x3C5A12),
};

// A seventh of the width: 3 for the board's 21.
double corner_of(Rect box) {
    return box.width / 7;
}

// `frame` indexes the backgrounds, 0 to cell_background_count - 1; at() throws beyond that.
void paint_background(Picture& picture, Rect box, int frame) {
    picture.fill(box, corner_of(box), backgrounds.at(frame));
}

void paint_outline(Picture& picture, Rect box, int) {
    picture.outline(box, corner_of(box), 1, palette::muted, 0.07);
}

void paint_single(Picture& picture, Rect box, int) {
    paint_tile(picture, box);
}

void paint_build_point(Picture& picture, Rect box, int) {
    picture.disc(box.centre(), box.width / 5, white);
}

void paint_preview_back(Picture& picture, Rect box, int) {
    picture.fill(box, 0.5, Color::rgb(0xA9B9F0));
}

}  // namespace

// The inner fill is black at 0.14, which darkens whatever lies beneath it. The rim therefore stays
// visible both in a coloured tile and in a white one that is tinted when drawn.
void paint_tile(Picture& picture, Rect box, Color color) {
    picture.fill(box, corner_of(box) * 1.3, color);
    picture.fill(box.grown(-box.width / 7), corner_of(box) * 0.7, black, 0.14);
}

const Sprite sprite_black_back_24{board_cell, cell_background_count, paint_background};
const Sprite sprite_board_cell_outline_24{board_cell, 1, paint_outline};
const Sprite sprite_single_24{board_cell, 1, paint_single};
const Sprite sprite_build_point3_24{board_cell, 1, paint_build_point};

// With a single frame, this size has only the first background.
const Sprite sprite_black_back{piece_cell, 1, paint_background};
const Sprite sprite_board_cell_outline{piece_cell, 1, paint_outline};
const Sprite sprite_single{piece_cell, 1, paint_single};
const Sprite sprite_build_point3{piece_cell, 1, paint_build_point};

const Sprite sprite_black_back_small{preview_cell, 1, paint_preview_back};
const Sprite sprite_board_cell_outline_small{preview_cell, 1, paint_outline};

}  // namespace pellavint
