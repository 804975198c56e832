#pragma once

#include <array>

#include "wire/seat.h"

// The arrangement of a piece pad whose contents grow with a level: large pieces at level 0, small
// ones from level 1 on, and four more single cells with each of the levels 1, 2 and 3.

namespace pellavint {

// The layouts' own numbering of the pieces, which is not the PieceId.
// clang-format off
enum class PadCode {
    none, I5, I4, I3, L5, L4, L3, I2, I1, Plus, T5, M5, T4, Box, Inub, Lnub, boxNub, C5, Z5, Z4,
    Angle, LZ, I1_2, I1_3, I1_4, I1_5, I1_6, I1_7, I1_8, I1_9, I1_10, I1_11, I1_12, I1_13,
    random = 50,
};
// clang-format on

// The layouts reach no further, so every cell beyond would always be empty.
inline constexpr int layout_side = 12;
using PieceArray = std::array<std::array<PadCode, layout_side>, layout_side>;

// A layout for each seat's colour.
struct LevelledPads {
    // Clears that colour's array up to PadSize, and fills it for its level.
    void script_piece_array(Seat color);

    int PadSize = layout_side - 1;
    PerSeat<double> Level;
    PerSeat<PieceArray> piece_array;
};

}  // namespace pellavint
