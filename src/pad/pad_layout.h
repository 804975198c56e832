#pragma once

#include "art/cell_sprites.h"
#include "platform/geometry.h"
#include "wire/piece_id.h"

// The pad is a row of square slots, one for each piece, far below the board in the match room.
// Above it lies a row of mini icons. Each row has a camera window that brings it to the screen.

namespace pellavint {

inline constexpr double pad_row_y = 1000;
inline constexpr double slot_size = 144;
inline constexpr double last_scroll_position = piece_count * slot_size;  // an empty slot
inline constexpr double slot_on_screen_x = 181;  // where the current slot is shown

// Where in its slot a piece's anchor cell lies: in the middle, so that every view has room.
inline constexpr Rect anchor_cell_in_slot =
    Rect::around({slot_size / 2, slot_size / 2}, {piece_cell_size, piece_cell_size});

inline constexpr double mini_row_y = 944;
inline constexpr double mini_slot_size = 24;
inline constexpr double mini_scale = 0.25;

constexpr Point home_of(PieceId piece) {
    return Point{slot_size * static_cast<int>(piece), pad_row_y} + anchor_cell_in_slot.corner();
}

}  // namespace pellavint
