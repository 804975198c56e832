/*
 * Keeps four parallel grids in step, so that a cell's code, seat, team and power travel together
 * when a move is played.
 */
#include "modes/capture/capture_grids.h"

namespace pellavint {

CaptureGrids::CaptureGrids(int last_index)
    : array_size(last_index),
      board_array(last_index + 1, std::vector<int>(last_index + 1)),
      single_player_array(board_array),
      team_array(board_array),
      power_array(board_array) {}

int CaptureGrids::move(Cell source, Cell destination,
                       const std::function<bool(int seat, int team)>& spared) {
    int hits = 0;
    for (const Cell step : sides) {
        if (!contains(destination + step)) continue;
        const auto [x, y] = destination + step;
        if (board_array[x][y] <= 0 || spared(single_player_array[x][y], team_array[x][y])) continue;
        ++hits;
        // An occupant with power 1 survives the first hit at 0 and is cleared by the second. Its
        // seat and team stay behind, harmless to later hits because a code of 0 is skipped first.
        if (--power_array[x][y] < 0) power_array[x][y] = board_array[x][y] = 0;
    }
    for (Layer* layer : {&team_array, &single_player_array, &board_array, &power_array}) {
        int& from = (*layer)[source.across][source.down];
        (*layer)[destination.across][destination.down] = from;
        from = 0;
    }
    return hits;
}

}  // namespace pellavint
