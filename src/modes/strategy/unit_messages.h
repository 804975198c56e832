#pragma once

#include "core/game.h"
#include "modes/strategy/unit_tables.h"
#include "platform/world.h"

namespace pellavint {

// A message that cannot be sent is lost without a word.
void script_send_add_unit(Link& link, const AddUnit& unit);
void script_send_remove_unit(Link& link, const RemoveUnit& unit);
void script_send_move_unitX(Link& link, const MoveUnit& unit);
void script_send_command_array(Game& game, const UnitTables& tables);

// UNIT_INFO_CMD is reserved: nothing goes out.
inline void script_send_unit_info(int, int) {}

// What a machine does when the host relays them. Their indexes have been checked.
void add_unit(World& world, const Game& game, const AddUnit& unit);
void remove_unit(UnitTables& tables, const RemoveUnit& unit);
void move_unit(UnitTables& tables, const MoveUnit& unit);

}  // namespace pellavint
