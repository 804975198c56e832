#pragma once

#include <cstdint>

#include "wire/seat.h"

// What a cell of a grid can hold. The board holds open, covered_by and off_board. A seat's
// marking grid holds those (open meaning no mark) and that seat's two marks.

namespace pellavint {

using CellCode = std::uint8_t;

inline constexpr CellCode open = 0;
inline constexpr CellCode off_board = 100;

constexpr CellCode covered_by(Seat seat) {
    return static_cast<CellCode>(seat.number);
}

constexpr bool is_covered(CellCode code) {
    return Seat{code}.plays();
}

// The seat may put the anchor cell of a piece here.
constexpr CellCode buildable_mark(Seat seat) {
    return static_cast<CellCode>(seat.number * 10);
}

// The cell shares a side with one of the seat's pieces, so no other of them may cover it.
constexpr CellCode illegal_mark(Seat seat) {
    return static_cast<CellCode>(buildable_mark(seat) + 1);
}

}  // namespace pellavint
