/*
 * Fills one seat's pad by writing a PadCode into each cell that a piece covers. script_piece_array
 * first clears the square in use, then adds single cells according to the level, and finally one
 * of two fixed layouts. The pieces are told apart by their codes alone, so layouts that are used
 * together must not share a cell.
 */
#include "modes/levelled_layouts.h"

#include <algorithm>
#include <initializer_list>

#include "core/grid.h"

namespace pellavint {
namespace {

// Extras 0 to 3 need a level above 0, 4 to 7 one above 1, and 8 to 11 one above 2.
constexpr int extras_per_level = 4;
// clang-format off
constexpr std::array<Cell, 12> extra_cells{{
    {0, 10}, {2, 10},  {4, 10}, {6, 10},  // above level 0
    {8, 10}, {10, 10}, {11, 8}, {11, 6},  // above level 1
    {11, 4}, {11, 2},  {11, 0}, {9, 1},   // above level 2
}};
// clang-format on

void put(PieceArray& array, PadCode code, std::initializer_list<Cell> cells) {
    for (const Cell cell : cells) array[cell.across][cell.down] = code;
}

// These cells are free of extra_cells, since both are put on the pad from level 1 on.
void put_small_pieces(PieceArray& array) {
    put(array, PadCode::I3, {{0, 5}, {0, 6}, {0, 7}});
    put(array, PadCode::L3, {{5, 4}, {5, 5}, {6, 5}});
    put(array, PadCode::I2, {{2, 7}, {2, 8}});
    put(array, PadCode::L4, {{2, 3}, {2, 4}, {2, 5}, {3, 5}});
    put(array, PadCode::I4, {{0, 0}, {0, 1}, {0, 2}, {0, 3}});
    put(array, PadCode::Z4, {{6, 8}, {7, 7}, {7, 8}, {8, 7}});
    put(array, PadCode::I1, {{4, 8}});
    put(array, PadCode::T4, {{9, 3}, {9, 4}, {9, 5}, {8, 4}});
    put(array, PadCode::Box, {{2, 0}, {3, 0}, {2, 1}, {3, 1}});
    put(array, PadCode::Lnub, {{6, 0}, {6, 1}, {6, 2}, {5, 1}, {7, 2}});
}

// May reuse cells of extra_cells, such as {0, 10}, because no extra is put at level 0.
void put_pentominoes(PieceArray& array) {
    put(array, PadCode::Z5, {{6, 0}, {6, 1}, {6, 2}, {7, 0}, {5, 2}});
    put(array, PadCode::C5, {{2, 7}, {2, 8}, {3, 7}, {4, 7}, {4, 8}});
    put(array, PadCode::boxNub, {{9, 3}, {9, 4}, {9, 5}, {8, 4}, {8, 5}});
    put(array, PadCode::Plus, {{8, 7}, {8, 8}, {8, 9}, {7, 8}, {9, 8}});
    put(array, PadCode::I2, {{2, 4}, {2, 5}});
    put(array, PadCode::L5, {{0, 10}, {1, 10}, {0, 9}, {0, 8}, {0, 7}});
    put(array, PadCode::I5, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}});
    put(array, PadCode::Angle, {{4, 0}, {3, 0}, {2, 0}, {2, 1}, {2, 2}});
    put(array, PadCode::T5, {{6, 4}, {6, 5}, {6, 6}, {5, 5}, {4, 5}});
    put(array, PadCode::M5, {{9, 0}, {10, 0}, {10, 1}, {11, 1}, {11, 2}});
}

}  // namespace

void LevelledPads::script_piece_array(Seat color) {
    PieceArray& array = piece_array[color];
    // PadSize is a last index, hence the + 1: 8 clears 9 by 9 cells, and 11 or more clears all 12
    // by 12.
    const int cleared = std::min(PadSize, layout_side - 1) + 1;
    for (int i = 0; i < cleared; ++i) std::fill_n(array[i].begin(), cleared, PadCode::none);

    const double level = Level[color];
    for (int extra = 0; extra < std::ssize(extra_cells); ++extra) {
        const int above_level = extra / extras_per_level;
        // Relies on I1_2 to I1_13 being consecutive in PadCode, one for each extra cell; extra 5
        // becomes I1_7.
        const PadCode code{static_cast<int>(PadCode::I1_2) + extra};
        if (level > above_level) put(array, code, {extra_cells[extra]});
    }
    if (level >= 1) put_small_pieces(array);
    if (level == 0) put_pentominoes(array);
}

}  // namespace pellavint
