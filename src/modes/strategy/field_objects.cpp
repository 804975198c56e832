/*
 * Gives units, buildings, tools and missiles on the field their looks. A build kind is turned into
 * a unit kind, whose number picks the frame of one shared sprite, and drawing tints it by team.
 * Tools instead borrow their picture from the status bar, and missiles are turned to their
 * direction.
 */
#include "modes/strategy/field_objects.h"

#include "core/colors.h"
#include "modes/strategy/panel_sprites.h"
#include "modes/strategy/unit_sprites.h"

namespace pellavint {
namespace {

UnitKind look_of(BuildKind kind) {
    switch (kind) {
        case VehicleFactoryBuild: return UnitKind::factory;
        case CommTowerBuild: return UnitKind::commtower;
        case LightTowerBuild: return UnitKind::turret;
        case LightTankBuild: return UnitKind::light_jet;
        case HeavyTankBuild: return UnitKind::mamoth_tank;
        case RepairBayBuild: return UnitKind::repair_bay;
        case WallBuild: return UnitKind::wall;
        // Kinds without a case above look like a power plant, PowerPlantBuild included.
        default: return UnitKind::power;
    }
}

}  // namespace

FieldUnit::FieldUnit(UnitKind look, int of_team) : team(of_team) {
    sprite = &sprite_unit;
    // UnitKind's values serve as frame numbers, so sprite_unit has to keep its frames in that
    // order.
    frame = static_cast<int>(look);
}

void FieldUnit::on_draw(DrawList& draw) {
    draw.sprite(*sprite, frame, position, {.tint = script_get_color(team)});
}

object_build::object_build(BuildKind built) : FieldUnit(look_of(built), 0), kind(built) {}

object_vehicle::object_vehicle(BuildKind built, int of_team)
    : FieldUnit(look_of(built), of_team), kind(built) {}

object_tool::object_tool(StatusButton chosen) : kind(chosen) {
    sprite = &status_icon(chosen);
}

void object_missile::on_draw(DrawList& draw) {
    draw.sprite(sprite_missile, 0, position, {.tint = script_get_color(team), .angle = direction});
}

}  // namespace pellavint
