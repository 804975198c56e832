#pragma once

#include "platform/draw/sprite.h"

// Cells in three sizes: 24 for the board, 16 for pieces and panels, 5 for the lobby's preview.
// All have their origin at the top left. What takes a seat's colour is painted in white.

namespace pellavint {

inline constexpr double piece_cell_size = 16;
inline constexpr int cell_background_count = 7;

// One cell of a piece.
void paint_tile(Picture& picture, Rect box, Color color = white);

extern const Sprite sprite_black_back_24;  // a frame for each background
extern const Sprite sprite_board_cell_outline_24;
extern const Sprite sprite_single_24;
extern const Sprite sprite_build_point3_24;

extern const Sprite sprite_black_back;
extern const Sprite sprite_board_cell_outline;
extern const Sprite sprite_single;
extern const Sprite sprite_build_point3;

extern const Sprite sprite_black_back_small;
extern const Sprite sprite_board_cell_outline_small;

}  // namespace pellavint
