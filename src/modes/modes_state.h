#pragma once

#include "modes/capture/selection_state.h"
#include "modes/strategy/unit_tables.h"

namespace pellavint {

// What the other modes keep for the whole run, because their messages arrive in any room.
struct ModesState {
    UnitTables units;
    SelectionState selections;
};

}  // namespace pellavint
