#pragma once

#include <array>
#include <span>
#include <stdexcept>
#include <string_view>

#include "core/grid.h"

namespace pellavint {

// One orientation of a piece, with one of its corner cells on the anchor.
class View {
public:
    // From a picture such as "A./#./##": rows from north to south between slashes, A for the
    // anchor cell, # for the piece's other cells. A faulty picture does not compile.
    constexpr View(const char* picture) {
        int anchors = 0;
        Cell anchor;
        Cell at;
        for (const char symbol : std::string_view(picture)) {
            if (symbol == '#') cells_.at(count_++) = at;
            if (symbol == 'A') anchor = at;
            anchors += symbol == 'A' ? 1 : 0;
            at = symbol == '/' ? Cell{0, at.down + 1} : at + Cell{1, 0};
        }
        if (anchors != 1) throw std::invalid_argument("a view has one anchor cell");
        for (std::size_t n = 1; n < count_; ++n) {
            cells_[n] = cells_[n] + Cell{-anchor.across, -anchor.down};
        }
    }

    // As steps from the anchor cell, which comes first.
    constexpr std::span<const Cell> cells() const { return {cells_.data(), count_}; }

private:
    std::array<Cell, 5> cells_{};
    std::size_t count_ = 1;
};

}  // namespace pellavint
