/*
 * Drives the build pad by counted calls instead of frames: every call makes a BuildPadFrame, with
 * or without a click, and runs its three scripts in a fixed order. Purchases take money from the
 * Economy, time passes with each call, and the finished thing appears as an instance in the
 * player's world. A click is itself a call, so the waits are shorter than the building times by
 * the clicks around them.
 */
#include "modes/strategy/build_pad.h"

#include <gmock/gmock.h>

#include "modes/strategy/field_objects.h"
#include "support/table.h"

namespace pellavint {
namespace {

// Column, then row, in a pad with cells of 64.
constexpr Cell power_plant{0, 0}, factory{0, 1}, light{1, 0}, heavy{1, 1}, repair_bay{1, 2};

class BuildPadTest : public testing::Test {
protected:
    BuildPadTest() {
        player.enter(room_of_the_test);
        owner = &player.world().create<Instance>({400, 400});
        script_setup_interface(strategy, player.match());
        // Fixed origins, so that click positions can be worked out from cells alone.
        strategy.build_origin = {0, 200};
        strategy.status_origin = {0, 100};
    }

    void call(std::optional<Click> click = {}) {
        BuildPadFrame frame(strategy, *owner, click);
        frame.script_change_pad();
        frame.script_building_select();
        frame.script_units_pad();
    }
    void wait(int calls) {
        for (int n = 0; n < calls; ++n) call();
    }
    void click(Cell cell, Mouse event = Mouse::left_release) {
        // The point is at the right end and the top row of the cell, so an error of one in the
        // cell bounds would show. Cell {1, 1} gives (127, 264).
        call(Click{event, {64.0 * cell.across + 63, 200 + 64.0 * cell.down}});
    }
    void have(int power_plants, int factories, int comm_towers) {
        economy.powerPlant = power_plants;
        economy.vehicleFactory = factories;
        economy.commTower = comm_towers;
    }

    Table table;
    Player& player = table.add();
    Instance* owner = nullptr;
    StrategyState strategy;
    // These refer into strategy, which has to be declared before them.
    Economy& economy = strategy.player;
    VehicleLine& line1 = strategy.lines[0];
    VehicleLine& line2 = strategy.lines[1];
};

TEST_F(BuildPadTest, ABuildingIsBoughtTakesAHundredCallsAndIsPlacedByAReleaseOnThePad) {
    economy.money = 200.5;
    click(power_plant);
    EXPECT_EQ(economy.money, 0.5);
    // The buying click is call 1 and the wait ends with call 98, so the first click on {2, 3} is
    // the 99th and comes too early. The click on {3, 3} places nothing, and the next on {2, 3}
    // does.
    wait(97);
    click({2, 3});
    EXPECT_FALSE(player.find<object_build>());
    click({3, 3});
    EXPECT_FALSE(player.find<object_build>());
    click({2, 3});
    EXPECT_EQ(player.find<object_build>()->kind, PowerPlantBuild);
    // The building starts at the owner's position, not at the point clicked.
    EXPECT_EQ(player.find<object_build>()->position, owner->position);
    EXPECT_TRUE(strategy.build_selection == NothingBuild && !strategy.building);
}

TEST_F(BuildPadTest, WhatCannotBeBoughtIsNotSelectedOrStaysSelected) {
    click(factory);
    have(1, 1, 0);
    click(repair_bay);
    EXPECT_EQ(strategy.build_selection, NothingBuild);

    click(factory);  // above buildTotal
    click(power_plant);
    EXPECT_EQ(strategy.build_selection, VehicleFactoryBuild);

    strategy.build_selection = NothingBuild;
    // The price has to be exceeded: 200 does not buy the power plant that costs 200, although it
    // becomes the selection.
    economy.money = 200;
    click(power_plant);
    EXPECT_EQ(strategy.build_selection, PowerPlantBuild);
    EXPECT_TRUE(economy.money == 200 && !strategy.building);
}

TEST_F(BuildPadTest, VehiclesComeOutInTheirNinetyNinthAndHundredAndSeventyNinthCall) {
    have(1, 1, 1);
    strategy.set_team = 2;
    strategy.vehicleFactory_position = {300, 10};
    for (const auto& [cell, kind, calls] :
         {std::tuple{light, LightTankBuild, 99}, std::tuple{heavy, HeavyTankBuild, 179}}) {
        click(cell);
        // The click is the first call and the one below the last, so calls - 2 lie between them.
        wait(calls - 2);
        EXPECT_FALSE(player.find<object_vehicle>());
        call();
        object_vehicle* vehicle = player.find<object_vehicle>();
        ASSERT_TRUE(vehicle);
        EXPECT_TRUE(vehicle->kind == kind && vehicle->team == 2);
        // The vehicle appears 85 below its factory.
        EXPECT_EQ(vehicle->position, (Point{300, 95}));
        // It has to go, since a vehicle at the spawn point would hold up the next.
        vehicle->destroy();
    }
    EXPECT_EQ(economy.money, 2010 - 15 - 30);
    EXPECT_EQ(strategy.player_Unit_Count, 2);
}

TEST_F(BuildPadTest, AHeavyVehicleNeedsACommTowerOnlyFromAnIdlePad) {
    have(1, 1, 0);
    click(heavy);
    EXPECT_FALSE(line2.vehicle_building);
    // With a power plant under way the pad is no longer idle, and the same click starts the heavy
    // vehicle.
    click(power_plant);
    click(heavy);
    EXPECT_TRUE(line2.vehicle_building);
}

TEST_F(BuildPadTest, AQueueHoldsTenAndWaitsForItsSpawnPointItsMoneyAndItsFactory) {
    have(1, 1, 0);
    click(light);
    click(light, Mouse::right_press);
    EXPECT_EQ(line1.buildQueSelection, 0);
    // The queue stops at 10 and ignores the eleventh click; the right press then takes one off and
    // leaves 9.
    for (int n = 0; n < 11; ++n) click(light);
    click(light, Mouse::right_press);
    EXPECT_EQ(line1.buildQueSelection, 9);

    wait(300);  // the first one stands in the way of the second
    EXPECT_EQ(strategy.player_Unit_Count, 1);
    EXPECT_TRUE(line1.vehicle_building && line1.buildQueSelection == 8);

    // Removing the first vehicle lets the finished second one out. The third does not start,
    // because 15 is its exact price and not more than that, so 8 stay queued.
    economy.money = 15;
    player.find<object_vehicle>()->destroy();
    wait(2);
    EXPECT_EQ(strategy.player_Unit_Count, 2);
    EXPECT_TRUE(!line1.vehicle_building && line1.buildQueSelection == 8);

    economy.money = 16;
    click(light);
    // Without a factory the line ends up idle and its queue is emptied, though there was money for
    // one more.
    have(1, 0, 0);
    wait(100);
    EXPECT_TRUE(!line1.vehicle_building && line1.buildQueSelection == 0);
}

TEST_F(BuildPadTest, TheStatusBarMakesToolsWhileThereIsMoney) {
    const auto tool_from = [&](int column) {
        call(Click{Mouse::left_press, {40.0 * column, 139}});
        object_tool* tool = player.find<object_tool>();
        // Removed again, so that the next search cannot find the tool of an earlier click.
        if (tool) tool->destroy();
        return tool ? std::optional(tool->kind) : std::nullopt;
    };
    EXPECT_EQ(tool_from(0), std::nullopt);
    have(0, 1, 0);
    EXPECT_EQ(tool_from(0), StatusButton::way_point);
    EXPECT_EQ(tool_from(3), StatusButton::sell);
    EXPECT_EQ(tool_from(5), std::nullopt);
    economy.money = 0;
    EXPECT_EQ(tool_from(3), std::nullopt);
}

TEST_F(BuildPadTest, TheTabStripIsOneRowOfFour) {
    // The tabs are 22 wide: x = 43 is still tab 1 and 44 is tab 2. The points below the row (y =
    // 22) and past the fourth tab (x = 88) come first, while BuildPad is still 0.
    for (const auto& [at, pad] : std::initializer_list<std::pair<Point, int>>{
             {{10, 22}, 0}, {{88, 5}, 0}, {{43, 21}, 1}, {{44, 0}, 2}}) {
        call(Click{Mouse::left_press, at});
        EXPECT_EQ(strategy.BuildPad, pad);
    }
}

}  // namespace
}  // namespace pellavint
