#pragma once

#include "core/game.h"

// A move is made on one machine, which sends the grids as they stand afterwards. The host relays
// them, and every machine takes them over and hands the turn on.

namespace pellavint {

// The grid merge. Carries the player's marks from the working grid, and its cells from the
// board, into its seat grid; then gives the working grid back to the local seat.
void script_reset_arrays(Game& game, Seat player);

// Finishes the move that the placement rule has just made, and sends it to the host.
void script_send_turn_data(Game& game, Seat player, PieceId piece);

// Takes over a move that the host has relayed.
void apply_turn_data(Game& game, const TurnData& move);

// Ends that seat's turn on this machine.
void hand_turn_on(Game& game, Seat from);

}  // namespace pellavint
