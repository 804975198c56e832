/*
 * Prepares the board for a match. set_up_board takes the measures from the chosen entry of
 * board_choices, clears the grids and then calls that entry's layout function. The layout
 * functions differ only in the cuts they pass to lay_out, which marks the cells that are off the
 * board and writes the start build points. It leaves the other cells untouched, so it relies on
 * the grids having been cleared.
 */
#include "core/layouts.h"

#include <algorithm>
#include <cstdlib>

namespace pellavint {
namespace {

// The radii of the diamonds that are cut out of the square. 0 cuts out a single cell.
struct Cuts {
    // Around each of the four corners. It also decides where the seats start.
    int corner;
    // Around the middle of each of the four edges.
    int edge;
    int centre;
};

// A distance is never below 0, so a radius of -1 cuts nothing. As a corner radius it puts the
// start at distance 0, on the corner cell itself.
constexpr int no_cut = -1;
constexpr PerSeat<CellCode> start_marks{{upperLeft, upperRight, lowerRight, lowerLeft}};

int steps_between(Cell a, Cell b) {
    return std::abs(a.across - b.across) + std::abs(a.down - b.down);
}

// With last = 22, cell (21, 1) folds to (1, 1), two steps from the corner, so a corner radius of 2
// cuts it out.
bool is_cut_out(Cell cell, int last, Cuts cuts) {
    // The shape is the same in all four quarters, so fold the cell into the top-left one.
    const Cell folded{std::min(cell.across, last - cell.across),
                      std::min(cell.down, last - cell.down)};
    // The boards on offer have an even `last`, so there is a true middle cell: 11 for 22.
    const int middle = last / 2;
    return steps_between(folded, {0, 0}) <= cuts.corner ||
           steps_between(folded, {middle, 0}) <= cuts.edge ||
           steps_between(folded, {0, middle}) <= cuts.edge ||
           steps_between(folded, {middle, middle}) <= cuts.centre;
}

// A seat starts on the diagonal just inside the cut at its corner.
void lay_out(Board& board, Seat local_seat, Cuts cuts) {
    const int last = board.SizeOf;
    // In seat order, clockwise from the top left, to match start_marks.
    const PerSeat<Cell> corners{{{{0, 0}, {last, 0}, {last, last}, {0, last}}}};
    board.for_each_cell([&](Cell cell) {
        const bool cut_out = is_cut_out(cell, last, cuts);
        if (cut_out) board.board_array[cell] = board.current_player_array[cell] = off_board;
        for (const Seat seat : all_seats) {
            if (cut_out) board.AI_player_array[seat][cell] = off_board;
            // A corner radius of 2 puts the start at distance 3, which for the first seat is (0,
            // 3), (1, 2), (2, 1) and (3, 0).
            if (steps_between(cell, corners[seat]) != cuts.corner + 1) continue;
            board.AI_player_array[seat][cell] = start_marks[seat];
            if (seat == local_seat) board.current_player_array[cell] = start_marks[seat];
        }
    });
}

}  // namespace

void script_pell_board_setup_quadrant(Board& board, Seat local_seat) {
    lay_out(board, local_seat, {.corner = 2, .edge = 1, .centre = 3});
}

void script_pellavint_board(Board& board, Seat local_seat) {
    lay_out(board, local_seat, {.corner = 1, .edge = 0, .centre = 1});
}

void script_pell_board_setup_quadrant1(Board& board, Seat local_seat) {
    lay_out(board, local_seat, {.corner = 1, .edge = 1, .centre = 2});
}

void script_pell_board_setup_square(Board& board, Seat local_seat) {
    lay_out(board, local_seat, {no_cut, no_cut, no_cut});
}

void set_up_board(Board& board, int game_board, Seat local_seat, Point view_corner) {
    // An index outside the table makes at() throw before the board is changed.
    const BoardChoice& choice = board_choices.at(game_board);
    board.SizeOf = choice.SizeOf;
    board.CellSize = choice.CellSize;
    board.pell_boardX = view_corner.x + choice.origin.x;
    board.pell_boardY = view_corner.y + choice.origin.y;

    scr_board_array(board);
    scr_current_player_array(board);
    // Copies the working grid, so it has to follow the clearing of that grid.
    script_temp_board_array(board);
    for (const Seat seat : all_seats) scr_AI_player_array(board, seat);
    // Last, because it reads the new SizeOf and its marks would be wiped by the clearing above.
    choice.lay_out(board, local_seat);
}

}  // namespace pellavint
