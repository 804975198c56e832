#pragma once

#include "app/machine_state.h"
#include "platform/world.h"

namespace pellavint {

// Puts into a room what stands in it. An id that the game does not know stays an empty room.
void build_room(RoomId room, World& world, MachineState& state);

}  // namespace pellavint
