#pragma once

#include <optional>

#include "core/grid.h"
#include "platform/geometry.h"

namespace pellavint {

// The board with every seat's marks, and where it lies in the room.
struct Board {
    bool contains(Cell cell) const { return cell.lies_within(SizeOf); }
    bool is_open(Cell cell) const { return contains(cell) && board_array[cell] == open; }

    // Grid order: column by column. It is also the order in which a grid is sent.
    template <class Visit>
    void for_each_cell(Visit visit) const {
        const int last = SizeOf;
        for (int across = 0; across <= last; ++across) {
            for (int down = 0; down <= last; ++down) visit(Cell{across, down});
        }
    }

    Point corner_of(Cell cell) const {
        return {pell_boardX + CellSize * cell.across, pell_boardY + CellSize * cell.down};
    }
    std::optional<Cell> cell_at(Point point) const;

    int SizeOf = Grid::side - 1;  // the highest index on both axes
    double CellSize = 1;
    double pell_boardX = 0;
    double pell_boardY = 0;

    Grid board_array;
    PerSeat<Grid> AI_player_array;  // each seat's marks, be it played by a person or the computer

    // The marks that the placement rule reads and writes. Between moves, the local seat's.
    Grid current_player_array;
    Grid temp_board_array;  // the above, put aside while the computer tries a piece
};

void scr_board_array(Board& board);
void scr_current_player_array(Board& board);
void scr_AI_player_array(Board& board, Seat seat);
void script_temp_board_array(Board& board);

}  // namespace pellavint
