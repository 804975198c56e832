/*
 * Finds the board cell under a point, and clears or copies the grids of marks.
 */
#include "core/board.h"

#include <cmath>

namespace pellavint {

std::optional<Cell> Board::cell_at(Point point) const {
    // Floor, not a cast, since a cast would turn -0.4 into 0 and accept a point just outside the
    // board. The range is tested before the conversion to int.
    const double across = std::floor((point.x - pell_boardX) / CellSize);
    const double down = std::floor((point.y - pell_boardY) / CellSize);
    if (across < 0 || across > SizeOf || down < 0 || down > SizeOf) return std::nullopt;
    return Cell{static_cast<int>(across), static_cast<int>(down)};
}

void scr_board_array(Board& board) {
    board.board_array = {};
}

void scr_current_player_array(Board& board) {
    board.current_player_array = {};
}

void scr_AI_player_array(Board& board, Seat seat) {
    board.AI_player_array[seat] = {};
}

void script_temp_board_array(Board& board) {
    board.temp_board_array = board.current_player_array;
}

}  // namespace pellavint
