#pragma once

#include <array>

#include "core/match.h"
#include "modes/strategy/build_kinds.h"
#include "platform/geometry.h"

namespace pellavint {

inline constexpr int buildpadx = 2;  // the build pad's last column
inline constexpr int buildpady = 3;  // and its last row
inline constexpr double buildCellSize = 64;
inline constexpr double ScrollCellSize = 22;
inline constexpr double status_button_size = 40;
inline constexpr double minimapwidth = 200;
inline constexpr double minimapheight = 200;
inline constexpr double mapoffsetY = 8;

// From the panel's corner.
inline constexpr Point status_bar_offset{4, minimapheight + 11};
inline constexpr Point build_pad_offset{4, minimapheight + 52};

// Indexed [column][row]. A number that is no build kind stands for an empty cell.
using PadTable = std::array<std::array<int, buildpady + 1>, buildpadx + 1>;

// Column by column, with each cell's top left corner for a pad that stands at `origin`.
template <class Visit>
void for_each_pad_cell(Point origin, Visit visit) {
    for (int column = 0; column <= buildpadx; ++column) {
        for (int row = 0; row <= buildpady; ++row) {
            visit(column, row, origin + Point{column * buildCellSize, row * buildCellSize});
        }
    }
}

struct VehicleLine {
    BuildKind kind = NothingBuild;
    bool vehicle_building = false;
    double vehicle_buildtime = 0;
    int buildQueSelection = 0;  // how many more are ordered
    BuildKind buildselectQue = NothingBuild;
};

// The money and the power of one side. The rates and limits after `buildTotal` are for the
// buildings to apply.
struct Economy {
    double money = 2010;
    double Income = 0.01;  // at each drawing of the panel
    double PowerOutput = 0;
    int powerPlant = 0;  // how many are standing
    int vehicleFactory = 0;
    int commTower = 0;
    int buildTotal = 1;  // the highest build kind that may be bought

    double IncomeDrain = 0.0005;
    double PowerAddLow = 20.5;
    double PowerDrain = 4;
    double HealRate = 0.001;
    double RapairRate = 0.25;
    bool powerDown = false;
    int powerBuildTotal = 2;
    int factoryBuildTotal = 5;
    int commTowerBuildTotal = 2;
};

// The strategy mode on one machine. script_setup_interface makes it ready.
struct StrategyState {
    double cost_of(BuildKind kind) const { return build_properties.at(kind).cost; }

    int set_team = 1;  // whose vehicles the lines deliver
    int player_Unit_Count = 0;
    std::size_t ThisRoomView = 0;  // the camera window that carries the panel

    PadTable build_array{};
    PadTable build2_array{};
    PadTable build3_array{};
    std::array<int, 4> buildPAD_array{};  // the pad that each tab chooses
    std::array<StatusButton, 5> statusSet_array{};
    std::array<BuildProperties, NumberOfUnits + 1> build_properties{};

    // In the room. Drawing the panel keeps the first two up to date.
    Point build_origin;
    Point status_origin;
    Point tab_origin;

    int DisplayPad = 1;  // the pad that is shown and served
    int BuildPad = 0;    // the pad last chosen on the tab strip

    BuildKind build_selection = NothingBuild;
    bool building = false;  // from the purchase until the building is placed
    double buildtime = 100;
    double buildrate = 1;
    std::array<VehicleLine, 2> lines{};
    Point vehicleFactory_position;
    Point vehicleFactory_waypoint;  // (0, 0) is none

    Economy player;
    Economy AI;
    int AINumberOfUnits = 0;
};

// Starts the mode afresh. The team, the unit count and the camera window are the caller's.
void script_setup_interface(StrategyState& strategy, Match& match);
void script_build_array(StrategyState& strategy);
void script_unit_properties(StrategyState& strategy);
void script_setup_units(StrategyState& strategy);

}  // namespace pellavint
