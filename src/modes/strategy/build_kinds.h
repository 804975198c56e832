#pragma once

namespace pellavint {

// What the build pad offers. These numbers never meet the UnitKinds of the messages.
enum BuildKind : int {
    NothingBuild,
    PowerPlantBuild,
    VehicleFactoryBuild,
    CommTowerBuild,
    LightTowerBuild,  // the turret
    LightTankBuild,   // vehicle line 1
    HeavyTankBuild,   // vehicle line 2
    RepairBayBuild,
    WallBuild,
};

inline constexpr int NumberOfUnits = 9;  // the last row of the property table; it makes nothing

constexpr bool is_vehicle(BuildKind kind) {
    return kind == LightTankBuild || kind == HeavyTankBuild;
}

constexpr bool is_building(BuildKind kind) {
    return kind >= PowerPlantBuild && kind <= WallBuild && !is_vehicle(kind);
}

struct BuildProperties {
    double cost = 0;
    double time = 0;  // in calls of script_units_pad
    double rate = 0;  // taken off the time left in each call
};

// The buttons of the status bar.
enum class StatusButton { way_point = 1, power_down, repair, sell, menu };

}  // namespace pellavint
