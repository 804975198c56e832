#pragma once

#include "core/grid.h"

namespace pellavint {

// What the last build-point search left, whichever seat it was for.
struct AiState {
    Cell anchor() const { return {Search_Xacross, Search_Ydown}; }

    int Search_Xacross = 0;
    int Search_Ydown = 0;
    int totalSearch = 0;  // how many candidates it found
};

}  // namespace pellavint
