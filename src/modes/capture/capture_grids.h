#pragma once

#include <functional>
#include <vector>

#include "core/grid.h"

namespace pellavint {

// The board of the capture mode, which has nothing to do with the board game's.
// Its four grids are indexed [x][y], both from 0 to array_size.
struct CaptureGrids {
    using Layer = std::vector<std::vector<int>>;

    explicit CaptureGrids(int last_index = 5);

    bool contains(Cell cell) const { return cell.lies_within(array_size); }

    // Hits the occupied neighbours of the destination that are not spared, and then moves the
    // source's content there, over whatever was there. Both lie on the grid. Returns the hits.
    int move(Cell source, Cell destination, const std::function<bool(int seat, int team)>& spared);

    int array_size;
    Layer board_array;          // the occupant's code; 0 or less is a free cell
    Layer single_player_array;  // its seat
    Layer team_array;
    Layer power_array;  // each hit takes 1, and a hit at 0 frees the cell
};

}  // namespace pellavint
