#pragma once

#include "core/board.h"
#include "wire/piece_id.h"

namespace pellavint {

// The placement rule: the one way for a piece to get onto the board.
//
// The working grid must hold the player's marks. If the anchor is one of its build points and
// every cell of the view is open and not marked illegal, the piece is written into the board and
// its outline into the working grid. Otherwise nothing changes.
void place_piece_view(Board& board, PieceId piece, int view, Seat player, CellCode buildable,
                      CellCode illegal, Cell anchor);

// Runs the rule with the player's own marks, and tells whether that placed the piece.
bool try_to_place(Board& board, PieceId piece, int view, Seat player, Cell anchor);

}  // namespace pellavint
