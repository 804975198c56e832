#pragma once

#include <array>

#include "core/board.h"
#include "wire/messages.h"

namespace pellavint {

// The marks of the start build points, by the corner at which each seat begins.
inline constexpr CellCode upperLeft = buildable_mark({1});
inline constexpr CellCode upperRight = buildable_mark({2});
inline constexpr CellCode lowerRight = buildable_mark({3});
inline constexpr CellCode lowerLeft = buildable_mark({4});

// A layout shapes a cleared board of the present SizeOf and writes every seat's start build
// points. The local seat's go into the working grid too.
void script_pell_board_setup_quadrant(Board& board, Seat local_seat);   // large
void script_pellavint_board(Board& board, Seat local_seat);             // medium
void script_pell_board_setup_quadrant1(Board& board, Seat local_seat);  // small
void script_pell_board_setup_square(Board& board, Seat local_seat);     // not on offer

struct BoardChoice {
    int SizeOf;
    double CellSize;
    Point origin;  // from the corner of the main camera window
    void (*lay_out)(Board&, Seat);
};

// Indexed by `game_board`.
inline constexpr std::array<BoardChoice, board_option_count> board_choices{{
    {22, 22, {0, 108}, script_pell_board_setup_quadrant},
    {20, 24, {0, 108}, script_pellavint_board},
    {18, 24, {24, 144}, script_pell_board_setup_quadrant1},
}};

// Sizes, clears and lays out the board for a new match.
void set_up_board(Board& board, int game_board, Seat local_seat, Point view_corner = {});

}  // namespace pellavint
