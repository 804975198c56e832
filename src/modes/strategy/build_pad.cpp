/*
 * Turns mouse clicks into purchases and purchases into objects. One building at a time is bought,
 * counted down and then placed by a further click on the pad, while each vehicle line builds on
 * its own, with a queue, and delivers beside the factory without a click. A click passes from
 * script_building_select to the vehicle lines and on to the status bar, and script_units_pad does
 * the counting and delivering. They share the strategy state, where money is taken when building
 * starts.
 */
#include "modes/strategy/build_pad.h"

#include <algorithm>
#include <cmath>

#include "core/rooms.h"
#include "modes/strategy/field_objects.h"
#include "platform/queries.h"

namespace pellavint {
namespace {

// Counts the waiting vehicles only; with the one being built, a line holds up to 11.
constexpr int longest_queue = 10;
constexpr Point spawn_offset{0, 85};  // from the vehicle factory

}  // namespace

// The conditions build on one another, so losing the power plant withdraws everything except a new
// power plant.
bool prerequisites_stand(const Economy& economy, BuildKind kind) {
    const bool power = economy.powerPlant > 0;
    const bool factory = power && economy.vehicleFactory > 0;
    switch (kind) {
        case PowerPlantBuild: return true;
        case VehicleFactoryBuild: return power;
        case CommTowerBuild:
        case LightTowerBuild:
        case LightTankBuild: return factory;
        case HeavyTankBuild:
        case RepairBayBuild:
        case WallBuild: return factory && economy.commTower > 0;
        default: return false;
    }
}

void BuildPadFrame::script_change_pad() {
    const auto& tabs = strategy_.buildPAD_array;
    const auto tab = button_clicked(strategy_.tab_origin, ScrollCellSize, tabs.size());
    if (tab) strategy_.BuildPad = tabs[*tab];
}

void BuildPadFrame::script_building_select() {
    if (strategy_.DisplayPad != 1 || strategy_.player.money <= 0) return;
    const bool idle = !strategy_.building && strategy_.build_selection == NothingBuild;
    if (!is(Mouse::left_release) || !idle) return script_vehicle_building();

    const std::optional<BuildKind> kind = kind_clicked();
    // Returning here costs the status bar nothing, since its buttons answer to the left press and
    // this is a release.
    if (!kind || !prerequisites_stand(strategy_.player, *kind)) return;
    if (is_vehicle(*kind)) return script_vehicle_building();

    // Bought or not, it stays selected.
    strategy_.build_selection = *kind;
    // pay_for comes last because it takes the money as it tests; a kind above buildTotal must not
    // be charged.
    if (*kind > strategy_.player.buildTotal || !pay_for(*kind)) return;
    strategy_.buildtime = strategy_.build_properties[*kind].time;
    strategy_.buildrate = strategy_.build_properties[*kind].rate;
    strategy_.building = true;
}

void BuildPadFrame::script_vehicle_building() {
    // Here a heavy vehicle needs no more than a light one.
    const bool in_business = prerequisites_stand(strategy_.player, LightTankBuild);
    for (VehicleLine& line : strategy_.lines) {
        // A click off the pad gives an empty optional, which differs from every kind, so both
        // lines are passed over.
        if (!in_business || kind_clicked() != line.kind) continue;
        if (is(Mouse::left_release)) order(line);
        if (is(Mouse::right_press) && line.vehicle_building) {
            // Nothing is refunded, because a queued vehicle is paid for only when its turn comes.
            // The one being built goes on.
            line.buildQueSelection = std::max(line.buildQueSelection - 1, 0);
        }
    }
    script_status_select();
}

void BuildPadFrame::order(VehicleLine& line) {
    if (!line.vehicle_building) {
        start(line, line.kind);
        return;
    }
    line.buildselectQue = line.kind;
    line.buildQueSelection = std::min(line.buildQueSelection + 1, longest_queue);
}

void BuildPadFrame::script_status_select() {
    const auto& buttons = strategy_.statusSet_array;
    const auto column = button_clicked(strategy_.status_origin, status_button_size, buttons.size());
    if (!column) return;

    const StatusButton button = buttons[*column];
    if (button == StatusButton::menu) {
        owner_.world().go_to_room(room_network_main_menu);
    } else if (button != StatusButton::way_point || strategy_.player.vehicleFactory > 0) {
        owner_.world().create<object_tool>(owner_.position, button);
    }
}

void BuildPadFrame::script_units_pad() {
    // A building's rate was copied at purchase, while the vehicle lines below look theirs up at
    // each call.
    if (strategy_.buildtime > 0) strategy_.buildtime -= strategy_.buildrate;
    for (VehicleLine& line : strategy_.lines) {
        const double rate = strategy_.build_properties[line.kind].rate;
        if (line.vehicle_buildtime > 0) line.vehicle_buildtime -= rate;
    }

    const BuildKind kind = strategy_.build_selection;
    // The tower is checked again because it may have been lost since the repair bay was bought.
    const bool placeable = kind != RepairBayBuild || strategy_.player.commTower > 0;
    if (is(Mouse::left_release) && strategy_.building && is_building(kind) && placeable) {
        // Any cell of the pad will do, not just the building's own. A release elsewhere also puts
        // off the vehicle deliveries to a later call.
        if (!kind_clicked()) return;
        // A building needs less than 1 left, a vehicle 1 or less: from 10 at a rate of 3 the time
        // goes 7, 4, 1, -2, so a vehicle is ready after three calls and a building after four.
        if (strategy_.buildtime < 1) {
            owner_.world().create<object_build>(owner_.position, kind);
            strategy_.build_selection = NothingBuild;
            strategy_.building = false;
        }
    }

    for (VehicleLine& line : strategy_.lines) {
        if (line.vehicle_building && line.vehicle_buildtime <= 1 && !deliver(line)) return;
    }
}

// False if the spawn point is taken.
bool BuildPadFrame::deliver(VehicleLine& line) {
    if (strategy_.player.vehicleFactory <= 0) {
        line.vehicle_building = false;
        line.buildQueSelection = 0;
        // True, although nothing was delivered, so that the caller still looks at the next line.
        return true;
    }
    World& world = owner_.world();
    const Point spawn_point = strategy_.vehicleFactory_position + spawn_offset;
    if (position_taken(world, spawn_point)) {
        // A remainder of 0.8 becomes 1.2 and has to count down again, while 0 stays 0 and is tried
        // again at the next call.
        line.vehicle_buildtime += line.vehicle_buildtime / 2;
        return false;
    }
    if (is_team(strategy_.set_team)) {
        world.create<object_vehicle>(spawn_point, line.kind, strategy_.set_team);
    }
    ++strategy_.player_Unit_Count;
    line.vehicle_building = false;
    // The queue shrinks only if the next vehicle could be paid for. Otherwise its count stays, and
    // is taken up again after the next vehicle ordered by a click has been delivered.
    if (line.buildQueSelection > 0 && start(line, line.buildselectQue)) --line.buildQueSelection;
    return true;
}

bool BuildPadFrame::start(VehicleLine& line, BuildKind kind) {
    if (!pay_for(kind)) return false;
    line.vehicle_buildtime = strategy_.build_properties[kind].time;
    line.vehicle_building = true;
    return true;
}

// A purchase never takes the last coin.
bool BuildPadFrame::pay_for(BuildKind kind) {
    // With 100 coins a cost of 100 is refused and a cost of 99 leaves 1.
    if (strategy_.player.money <= strategy_.cost_of(kind)) return false;
    strategy_.player.money -= strategy_.cost_of(kind);
    return true;
}

// Along one axis of `count` cells.
std::optional<int> BuildPadFrame::cell_clicked(double Point::*axis, Point origin, double size,
                                               std::size_t count) const {
    if (!click_) return std::nullopt;
    // Rounds down rather than toward zero, so a click just before the origin gives -1 and is
    // refused instead of counting as cell 0. With an origin of 100 and a size of 32, 95 gives -1
    // and 170 gives 2.
    const double index = std::floor((click_->at.*axis - origin.*axis) / size);
    if (index < 0 || index >= static_cast<double>(count)) return std::nullopt;
    return static_cast<int>(index);
}

// In a row of square buttons, which answer to the left press.
std::optional<int> BuildPadFrame::button_clicked(Point origin, double size,
                                                 std::size_t count) const {
    // The vertical test treats the row as a column of one cell, so index 0 is the only hit.
    if (!is(Mouse::left_press) || !cell_clicked(&Point::y, origin, size, 1)) return std::nullopt;
    return cell_clicked(&Point::x, origin, size, count);
}

// None if the click lies off the pad.
std::optional<BuildKind> BuildPadFrame::kind_clicked() const {
    const auto column =
        cell_clicked(&Point::x, strategy_.build_origin, buildCellSize, buildpadx + 1);
    // buildpadx and buildpady are last indices, so the counts are one higher.
    const auto row = cell_clicked(&Point::y, strategy_.build_origin, buildCellSize, buildpady + 1);
    if (!column || !row) return std::nullopt;
    return BuildKind{strategy_.build_array[*column][*row]};
}

}  // namespace pellavint
