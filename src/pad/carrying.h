#pragma once

#include "core/game.h"

// What all pieces that a player takes in hand have in common.

namespace pellavint {

inline constexpr int carried_depth = -10;

// A piece can be picked up this far outside its cells.
inline constexpr double hit_margin = 12;

// A carried piece hangs from the pointer by this point of its anchor cell.
inline constexpr Point grip{8, 8};

enum class Drop {
    ignored,  // not the local player's move, or not over an open cell
    refused,  // the piece does not fit there
    placed,   // it is on the board, and the caller must send the move
};

// Tries to place a piece for the local seat, its anchor on the cell under the pointer.
Drop drop_on_board(Game& game, PieceId piece, int view, Point pointer);

bool placed_by_computer(const Game& game, PieceId piece);

}  // namespace pellavint
