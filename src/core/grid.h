#pragma once

#include <array>
#include <cstddef>

#include "wire/cell_code.h"

namespace pellavint {

// A cell of the board, or the step from one to another. Across grows eastward, down southward.
struct Cell {
    int across = 0;
    int down = 0;

    // On a square grid whose indexes run from 0 to `last`.
    constexpr bool lies_within(int last) const {
        return across >= 0 && across <= last && down >= 0 && down <= last;
    }

    friend constexpr bool operator==(Cell, Cell) = default;
    friend constexpr Cell operator+(Cell a, Cell b) {
        return {a.across + b.across, a.down + b.down};
    }
};

// The steps to the cells that share a side with a cell: up, down, right, left.
inline constexpr std::array<Cell, 4> sides{{{0, -1}, {0, 1}, {1, 0}, {-1, 0}}};

// Has room for the largest board. A smaller one uses the top-left of it.
class Grid {
public:
    static constexpr int side = 23;

    CellCode& operator[](Cell cell) { return codes_[cell.across][cell.down]; }
    CellCode operator[](Cell cell) const { return codes_[cell.across][cell.down]; }

    friend bool operator==(const Grid&, const Grid&) = default;

private:
    std::array<std::array<CellCode, side>, side> codes_{};
};

}  // namespace pellavint
