#pragma once

#include "core/game.h"
#include "modes/capture/capture_grids.h"
#include "modes/capture/selection_state.h"

namespace pellavint {

// The rules of the capture mode. Whoever plays the mode owns one, lays out its grids and chooses
// the moves. A move from or to a cell outside the grid changes nothing.
class CaptureMode {
public:
    CaptureMode(Game& game, SelectionState& selections) : game_(game), selections_(selections) {}

    // Plays the move last received on the caller's grids, if it came from the other player.
    void script_plug_in_selections(CaptureGrids& own_grids, Seat sending_player,
                                   Seat my_other_player);

    // Plays a move of the computer on the shared grids, and announces its destination.
    void script_ai_plug_in_selections(Cell source, Cell destination, Seat turn_count);

    // Looks anew whether that one seat is still on the board. If a single seat is left by the
    // flags, the local player counts a win or a loss, and does so again at every call.
    void script_search_for_win(Seat turn_count);

    CaptureGrids grids;                 // the shared ones
    PerSeat<int> player{{1, 2, 3, 4}};  // each seat's code in board_array
    int other_team_id = 0;
    Seat AI_sender;

    int add_score = 0;  // the hits of the last move

    // Left by a received move.
    bool plug_in = false;
    bool testing = false;
    bool move_made = false;
    int plug_in_damage = 0;
    Seat my_other{0};

    PerSeat<bool> found;
    Seat win{0};
    int my_wins = 0;
    int my_loose = 0;
    bool game_over = false;

private:
    bool is_on_board(Seat seat) const;

    Game& game_;
    SelectionState& selections_;
};

}  // namespace pellavint
