#pragma once

#include <array>

#include "wire/seat.h"
#include "wire/units.h"

namespace pellavint {

// What a registry holds for a unit, if not 0.
inline constexpr int unit_removed = 201;
inline constexpr int unit_moved = 202;

// The units of one kind in one team.
struct UnitRegistry {
    int unit = 0;                                            // how many there are
    std::array<int, total_possible_units + 1> unit_array{};  // by unit id
};

// What the machines of a strategy game keep in step through the host.
struct UnitTables {
    UnitRegistry& registry(int team, UnitKind kind) {
        return registries.at(team - 1).at(static_cast<int>(kind) - 1);
    }

    CommandGrid commands_array{};
    PerSeat<CommandGrid> sent_commands_array;  // on the host, the last that each seat sent
    std::array<std::array<UnitRegistry, unit_kind_count>, team_count> registries{};
    int sent_unit_id = 0;  // of the last MOVE_UNIT_CMD
    int unit_count = 0;
};

// Clears the command grid and the host's copies.
void script_commands_array(UnitTables& tables);

// Clears every registry.
void script_unit_array(UnitTables& tables);

}  // namespace pellavint
