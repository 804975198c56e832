/*
 * Draws the side panel and lights up what the pointer rests on. script_draw_interface first stores
 * where the build pad and the status bar stand, then draws buttons, meters, money, way point and
 * cells from the shared state. draw_panel_highlight reads those stored places, so it has to come
 * second in a frame. Both go through is_shown for the build cells, so that a cell without its icon
 * doesn't light up.
 */
#include "modes/strategy/panel.h"

#include <algorithm>
#include <cmath>

#include "art/fonts.h"
#include "modes/strategy/build_pad.h"
#include "modes/strategy/panel_sprites.h"
#include "modes/strategy/unit_sprites.h"

namespace pellavint {
namespace {

constexpr double tick_step = 4;
constexpr double money_per_tick = 50;
constexpr Color status_tint = Color::rgb(0x808080);
constexpr double building_time = 100;  // what a full progress bar stands for

struct Icons {
    const Sprite* affordable = nullptr;
    const Sprite* too_dear = nullptr;
    const Sprite* veil = nullptr;
};

// By build kind.
constexpr std::array<Icons, WallBuild + 1> icons_by_kind{{
    {},
    {&sprite_power2_tile, &sprite_power2_tile},
    {&sprite_factory_icon2, &sprite_factory_bw, &sprite_factory_icon3},
    {&sprite_comm_center_icon2, &sprite_comm_center_icon3},
    {&sprite_turret_icon2, &sprite_turret_icon3},
    {&sprite_light_jet_icon2, &sprite_light_jet_icon2},
    {&sprite_heavy_tank_icon2, &sprite_heavy_tank_icon3},
    {&sprite_repair_bay_icon2, &sprite_repair_bay_icon, &sprite_repair_bay_icon3},
    {&sprite_wall_icon2, &sprite_wall_icon3},
}};

// The first tick stands one step from `from`.
void draw_ticks(DrawList& draw, double count, MeterFrame frame, Point from, Point direction) {
    // A fraction of a tick is dropped: a count of 40.2 gives 40 ticks, and one below 1 gives none.
    for (int n = 1; n <= count; ++n) {
        draw.sprite(sprite_meter, frame, from + direction * (tick_step * n));
    }
}

void draw_meters(DrawList& draw, const Economy& economy, Point corner) {
    // The row holds at most 200 / 4 = 50 ticks, so it is full from 2500 on; the opening 2010 gives
    // 40.
    draw_ticks(draw, std::min(economy.money / money_per_tick, minimapwidth / tick_step),
               meter_money, corner + Point{0, mapoffsetY + 195}, {1, 0});

    const double power = economy.PowerOutput;
    // Power counts as fair from 5 and as high from 10. Each whole unit is one tick, going upwards,
    // to 50 at most.
    const MeterFrame level = power < 5    ? meter_power_low
                             : power < 10 ? meter_power_fair
                                          : meter_power_high;
    draw_ticks(draw, std::min(power, minimapheight / tick_step), level,
               corner + Point{minimapheight + 6, mapoffsetY + 193}, {0, -1});
}

// A vehicle is shown even while there is no power plant to build it with.
bool is_shown(const Economy& economy, BuildKind kind) {
    if (!is_vehicle(kind)) return prerequisites_stand(economy, kind);
    // A heavy tank needs the comm tower besides the factory, a light one only the factory.
    return economy.vehicleFactory > 0 && (kind == LightTankBuild || economy.commTower > 0);
}

// Needs a kind that has sprites: the table's first entry holds null pointers, and the table ends
// at WallBuild.
void draw_icon(DrawList& draw, const StrategyState& strategy, BuildKind kind, Point at) {
    const Icons& icons = icons_by_kind[kind];
    const double spare = strategy.player.money - strategy.cost_of(kind);
    // The power plant keeps both looks as frames of one sprite, where the other kinds name a
    // sprite for each.
    if (kind == PowerPlantBuild) return draw.sprite(*icons.affordable, spare > 0 ? 0 : 1, at);
    draw.sprite(spare >= 0 ? *icons.affordable : *icons.too_dear, 0, at);
    if (spare < 0 && icons.veil) draw.sprite(*icons.veil, 0, at);
}

// The sprite starts at its top left, so the bar keeps its left edge and shrinks towards it: a
// share of 0.25 covers 16 of the cell's 64.
void draw_progress(DrawList& draw, double share_left, Point at) {
    draw.sprite(sprite_progress_bar, 0, at, {.alpha = 0.4, .scale = {share_left, 1}});
}

void draw_build_cell(DrawList& draw, const StrategyState& strategy, BuildKind kind, Point at) {
    if (!is_shown(strategy.player, kind)) return;
    draw_icon(draw, strategy, kind, at);
    if (is_building(kind) && kind == strategy.build_selection) {
        draw_progress(draw, strategy.buildtime / building_time, at);
        if (strategy.buildtime < 1) draw.sprite(sprite_ready_icon2, 0, at);
    }
    for (const VehicleLine& line : strategy.lines) {
        if (line.kind != kind || !line.vehicle_building) continue;
        // Vehicles are measured against their own time in the table, not against building_time: 45
        // left of 180 shows a quarter.
        draw_progress(draw, line.vehicle_buildtime / strategy.build_properties[kind].time, at);
        const Point first{6, kind == LightTankBuild ? 2.0 : 1.0};
        // The one in work counts as well: with 2 more ordered there are 3 ticks.
        draw_ticks(draw, line.buildQueSelection + 1, meter_queue, at + first, {1, 0});
    }
}

void draw_cell(DrawList& draw, const StrategyState& strategy, int column, int row, Point at) {
    // The other two pads have no icons, and one entry each that can be ready.
    const auto draw_if_ready = [&](const PadTable& pad, int entry) {
        if (pad[column][row] == entry && strategy.build_selection == entry &&
            strategy.buildtime < 1) {
            draw.text(" READY ", at + Point{0, 30}, {font_Arial});
        }
    };
    if (strategy.DisplayPad == 1) {
        draw_build_cell(draw, strategy, BuildKind{strategy.build_array[column][row]}, at);
    }
    if (strategy.DisplayPad == 2) draw_if_ready(strategy.build2_array, 11);
    if (strategy.DisplayPad == 3) draw_if_ready(strategy.build3_array, 21);
}

}  // namespace

void script_draw_interface(DrawList& draw, StrategyState& strategy, const Cameras& cameras) {
    const Point corner = cameras.at(strategy.ThisRoomView).view.corner();
    // Set before anything is laid out, as the buttons, the money and the cells below are placed
    // from them.
    strategy.build_origin = corner + build_pad_offset;
    strategy.status_origin = corner + status_bar_offset;

    Point at = strategy.status_origin;
    for (const StatusButton button : strategy.statusSet_array) {
        draw.sprite(status_icon(button), 0, at, {.tint = status_tint});
        at.x += status_button_size;
    }
    draw_meters(draw, strategy.player, corner);

    // Income comes with each drawing and not with time: at 0.01 it takes 100 drawings to earn 1.
    for (Economy* side : {&strategy.player, &strategy.AI}) side->money += side->Income;
    draw.text(std::to_string(std::lround(strategy.player.money)),
              strategy.build_origin + Point{81, -68}, {font_Arial});

    if (strategy.vehicleFactory_waypoint != Point{}) {
        draw.sprite(sprite_waypoint2, 0, strategy.vehicleFactory_waypoint);
    }
    for_each_pad_cell(strategy.build_origin, [&](int column, int row, Point cell_at) {
        draw_cell(draw, strategy, column, row, cell_at);
    });
}

void draw_panel_highlight(DrawList& draw, const StrategyState& strategy, Point pointer) {
    const auto light = [&](Point at, double size) {
        if (!Rect{at.x, at.y, size, size}.contains(pointer)) return;
        // The highlight is made for a build cell, so a status button shrinks it to 40 / 64 =
        // 0.625.
        draw.sprite(sprite_panel_highlight, 0, at, {.scale = Point{1, 1} * (size / buildCellSize)});
    };
    for (int column = 0; column < std::ssize(strategy.statusSet_array); ++column) {
        light(strategy.status_origin + Point{column * status_button_size, 0}, status_button_size);
    }
    for_each_pad_cell(strategy.build_origin, [&](int column, int row, Point at) {
        const BuildKind kind{strategy.build_array[column][row]};
        if (is_shown(strategy.player, kind)) light(at, buildCellSize);
    });
}

}  // namespace pellavint
