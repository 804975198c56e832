/*
 * Sets up the board layouts and checks their open cells, their edges and the start marks in the
 * grids of the seats. The three options run through one Board object, so anything a larger board
 * leaves behind would spoil the counts of the next. The plain square layout is checked separately
 * by its own setup function.
 */
#include "core/layouts.h"

#include <gmock/gmock.h>

namespace pellavint {
namespace {

using Cells = std::vector<Cell>;

// Returns cells in the order of for_each_cell. The exact comparisons rely on that order, whereas
// the samples of edge cells are matched as subsets in any order.
Cells holding(const Board& board, const Grid& grid, CellCode code) {
    Cells cells;
    board.for_each_cell([&](Cell cell) {
        if (grid[cell] == code) cells.push_back(cell);
    });
    return cells;
}

TEST(Layouts, ShapeTheThreeBoards) {
    struct Case {
        std::size_t open_cells;
        Cells off, on, start_of_seat_2;
        Point last_cell;
    };
    const Case cases[] = {
        {464,
         {{2, 0}, {1, 1}, {10, 0}, {11, 1}, {11, 8}, {14, 11}},
         {{3, 0}, {11, 2}, {11, 7}},
         {{19, 0}, {20, 1}, {21, 2}, {22, 3}},
         {484, 592}},
        {420,
         {{10, 0}, {20, 10}, {10, 9}, {11, 10}},
         {{9, 0}, {9, 9}, {11, 11}},
         {{18, 0}, {19, 1}, {20, 2}},
         {480, 588}},
        {320,
         {{8, 0}, {9, 1}, {9, 7}, {8, 8}, {9, 11}},
         {{7, 0}, {9, 2}, {7, 8}, {9, 6}},
         {{16, 0}, {17, 1}, {18, 2}},
         {456, 576}},
    };
    Board board;  // used again, as it is from match to match
    for (int option = 0; option < board_option_count; ++option) {
        const Case& expected = cases[option];
        set_up_board(board, option, {2});
        EXPECT_EQ(holding(board, board.board_array, open).size(), expected.open_cells);
        EXPECT_THAT(holding(board, board.board_array, off_board),
                    testing::IsSupersetOf(expected.off));
        EXPECT_THAT(holding(board, board.board_array, open), testing::IsSupersetOf(expected.on));
        EXPECT_EQ(holding(board, board.current_player_array, 20), expected.start_of_seat_2);
        // The board is set up for seat 2, so the local player's grid must equal that seat's grid.
        EXPECT_EQ(board.current_player_array, board.AI_player_array[{2}]);
        // SizeOf is the highest index, not the number of cells in a row. A board with SizeOf 19
        // runs from 0 to 19 and has 20 cells to a side.
        EXPECT_EQ(board.corner_of({board.SizeOf, board.SizeOf}), expected.last_cell);
        for (const Seat seat : all_seats) {
            const Grid& marks = board.AI_player_array[seat];
            // Cells off the board must be marked so in each seat's grid too, not just in the
            // shared one.
            EXPECT_EQ(holding(board, marks, off_board),
                      holding(board, board.board_array, off_board));
            EXPECT_EQ(holding(board, marks, buildable_mark(seat)).size(), option == 0 ? 4U : 3U);
        }
    }
}

TEST(Layouts, TheSquareOneStartsEachSeatInItsVeryCorner) {
    Board board{.SizeOf = 19};
    script_pell_board_setup_square(board, {5});
    EXPECT_EQ(board.board_array, Grid{});
    EXPECT_EQ(board.current_player_array, Grid{}) << "a fifth connection has no marks";
    // Listed from seat 1 on, clockwise from the top left. The comparison is exact, so a second
    // start mark for a seat would fail.
    const PerSeat<Cell> corners{{{{0, 0}, {19, 0}, {19, 19}, {0, 19}}}};
    for (const Seat seat : all_seats) {
        EXPECT_EQ(holding(board, board.AI_player_array[seat], buildable_mark(seat)),
                  Cells{corners[seat]});
    }
}

}  // namespace
}  // namespace pellavint
