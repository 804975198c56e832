#pragma once

#include "core/game.h"
#include "modes/capture/selection_state.h"

namespace pellavint {

// Announce a move's source (one) or destination (two). Click 1 keeps the cell in send_x and
// send_y, click 2 in send2_x and send2_y, and any other in neither.
void script_send_selection_one(Game& game, SelectionState& selections, Cell cell, int click);
void script_send_selection_two(Game& game, SelectionState& selections, Cell cell, int click);

// The host takes a message only under its sender's own seat, and that is how this one goes too.
void script_send_selection_two_AI(Game& game, SelectionState& selections, Seat computer_seat,
                                  Cell cell, int click);

}  // namespace pellavint
