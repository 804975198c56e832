#pragma once

#include <optional>

#include "pad/pad_piece.h"
#include "support/table.h"

// Playing with the mouse, and judging moves without the game's own marks.

namespace pellavint {

struct Move {
    PieceId piece{};
    int view = 0;
    Cell anchor;
};

// The rules as one would tell them to a child, from the board alone. `fresh` is the board as the
// match began, for its start build points.
bool is_legal(const Board& board, const Board& fresh, Seat seat, const Move& move);

// The first view and place in which the piece is legal for the player's seat.
std::optional<Move> find_move(Player& player, PieceId piece);

// Null once it has left the pad.
object_Place* pad_piece(Player& player, PieceId piece);

Point centre_of(const Board& board, Cell cell);

void scroll_to(Player& player, PieceId piece);
// Takes a piece that lies at home out of the pad.
void pick_up(Player& player, PieceId piece);
// Picks it up, turns it and brings it over its anchor cell.
void carry(Player& player, const Move& move);
// And presses there.
void play(Player& player, const Move& move);
// The same, wherever it fits. Throws if it fits nowhere.
void play(Player& player, PieceId piece);

int cells_of(const Board& board, Seat seat);

// Gives every seat to the computer and lets it play until none of them can.
void play_out(Table& table);

}  // namespace pellavint
