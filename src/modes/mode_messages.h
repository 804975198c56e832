#pragma once

#include "core/game.h"
#include "modes/modes_state.h"
#include "platform/world.h"

namespace pellavint {

// A client's reaction to a message of the strategy or the capture mode. Others are ignored.
void receive_mode_message(World& world, const Game& game, ModesState& modes,
                          const Message& message);

// The host keeps its own copy of some of what it relays.
void note_relayed_mode_message(ModesState& modes, const Message& message);

}  // namespace pellavint
