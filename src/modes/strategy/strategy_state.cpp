/*
 * Brings the strategy state to its starting values. script_setup_interface clears nearly
 * everything and then has the pad tables, the build properties and both sides filled in. The
 * clearing has to come first, or it would wipe what the others have written.
 */
#include "modes/strategy/strategy_state.h"

namespace pellavint {

void script_setup_interface(StrategyState& strategy, Match& match) {
    // The kept fields are read before the assignment overwrites them; whatever isn't named falls
    // back to its default.
    strategy = {.set_team = strategy.set_team,
                .player_Unit_Count = strategy.player_Unit_Count,
                .ThisRoomView = strategy.ThisRoomView};
    match.GridCellSize = 32;
    script_build_array(strategy);
    script_unit_properties(strategy);
    script_setup_units(strategy);
}

void script_build_array(StrategyState& strategy) {
    // Each inner list is a column, so the light tank stands at the top of the second column.
    strategy.build_array = {{
        {PowerPlantBuild, VehicleFactoryBuild, CommTowerBuild, LightTowerBuild},
        {LightTankBuild, HeavyTankBuild, RepairBayBuild, WallBuild},
        {9, 11, 12, 13},
    }};
    strategy.build2_array = {{{21, 22, 23, 0}, {24, 25, 26, 0}, {27, 28, 29, 0}}};
    strategy.build3_array = {};
    strategy.buildPAD_array = {1, 1, 2, 2};
    using enum StatusButton;
    strategy.statusSet_array = {way_point, power_down, repair, sell, menu};
}

void script_unit_properties(StrategyState& strategy) {
    // Looked up by build kind, so the rows have to keep that order.
    strategy.build_properties = {{
        {},
        {200, 100, 1},  // power plant
        {240, 100, 1},  // vehicle factory
        {150, 100, 1},  // comm tower
        {40, 100, 1},   // turret
        {15, 100, 1},   // light vehicle
        {30, 180, 1},   // heavy vehicle
        {200, 100, 1},  // repair bay
        {10, 100, 1},   // wall
        {0, 100, 1},
    }};
}

void script_setup_units(StrategyState& strategy) {
    strategy.lines = {{{LightTankBuild}, {HeavyTankBuild}}};
    strategy.player = {};
    strategy.AI = {.factoryBuildTotal = 4};
    strategy.AINumberOfUnits = 20;
}

}  // namespace pellavint
