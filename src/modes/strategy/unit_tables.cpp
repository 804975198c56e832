/*
 * Resets the strategy tables by assigning fresh values; sent_unit_id and unit_count keep theirs.
 */
#include "modes/strategy/unit_tables.h"

namespace pellavint {

void script_commands_array(UnitTables& tables) {
    tables.commands_array = {};
    tables.sent_commands_array = {};
}

void script_unit_array(UnitTables& tables) {
    tables.registries = {};
}

}  // namespace pellavint
