#pragma once

#include "ai/ai_state.h"
#include "core/game.h"
#include "lobby/lobby_state.h"
#include "modes/modes_state.h"
#include "pad/pad_state.h"

namespace pellavint {

// Everything that outlasts a room. A new one holds the values that the program starts with.
struct MachineState {
    Game game;
    PadState pad;
    AiState ai;
    ModesState modes;
    LobbyState lobby;
};

}  // namespace pellavint
