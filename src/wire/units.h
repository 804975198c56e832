#pragma once

#include <array>
#include <cstdint>

// What the strategy mode's messages speak of.

namespace pellavint {

enum class UnitKind : int {
    power = 1,
    factory,
    commtower,
    repair_bay,
    turret,
    light_jet,
    mamoth_tank,
    wall,
};

inline constexpr int unit_kind_count = 8;
inline constexpr int team_count = 2;  // teams are numbered from 1

// Both are the last index, not a count.
inline constexpr int command_array_fields = 14;
inline constexpr int total_possible_units = 200;

// Indexed [field][unit].
using CommandGrid =
    std::array<std::array<std::int16_t, total_possible_units + 1>, command_array_fields + 1>;

constexpr bool is_unit_kind(UnitKind kind) {
    return kind >= UnitKind::power && kind <= UnitKind::wall;
}

constexpr bool is_team(int team) {
    return team >= 1 && team <= team_count;
}

constexpr bool is_unit_id(int unit_id) {
    return unit_id >= 0 && unit_id <= total_possible_units;
}

}  // namespace pellavint
