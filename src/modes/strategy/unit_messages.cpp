/*
 * Sends news of units over the link and applies what arrives from other machines. An added unit
 * becomes an object_other in the room, while a removal or a move only marks the unit's slot in the
 * registry of its team and kind. The object in the room stays as it is.
 */
#include "modes/strategy/unit_messages.h"

#include <cmath>

#include "modes/strategy/field_objects.h"
#include "platform/queries.h"

namespace pellavint {
namespace {

// As many as the registries can tell apart. Nothing removes a received unit from its room, so
// without a limit a peer could fill the memory with them.
constexpr int most_received_units = team_count * unit_kind_count * (total_possible_units + 1);

bool moves(UnitKind kind) {
    return kind == UnitKind::light_jet || kind == UnitKind::mamoth_tank;
}

}  // namespace

void script_send_add_unit(Link& link, const AddUnit& unit) {
    link.send(unit);
}

void script_send_remove_unit(Link& link, const RemoveUnit& unit) {
    link.send(unit);
}

void script_send_move_unitX(Link& link, const MoveUnit& unit) {
    link.send(unit);
}

void script_send_command_array(Game& game, const UnitTables& tables) {
    game.link.send(CommandArray{game.session.my_client_id, {tables.commands_array}});
}

void add_unit(World& world, const Game& game, const AddUnit& unit) {
    // This machine's own message would otherwise put a second copy of its unit in the room.
    if (unit.sender == game.session.my_client_id) return;
    if (instance_count(world, is_a<object_other>) >= most_received_units) return;

    // Walls snap to the grid and other units to whole numbers: with cells of 32 a wall at (100,
    // 70) goes to (96, 64). GridCellSize must not be 0 by then.
    const double step = unit.kind == UnitKind::wall ? game.match.GridCellSize : 1;
    const Point at{std::floor(unit.x / step) * step, std::floor(unit.y / step) * step};
    auto& other = world.create<object_other>(at, unit.kind, unit.team);
    other.player = unit.sender;
    // For kinds that stand still the move and the ids stay 0.
    if (!moves(unit.kind)) return;
    other.move_x = unit.move_x;
    other.move_y = unit.move_y;
    other.my_unit_id = unit.unit_id;
    other.unit_count_id = unit.unit_count_id;
}

void remove_unit(UnitTables& tables, const RemoveUnit& unit) {
    tables.registry(unit.team, unit.kind).unit_array.at(unit.unit_id) = unit_removed;
}

void move_unit(UnitTables& tables, const MoveUnit& unit) {
    // Recorded for any kind, before those that can't move are turned away.
    tables.sent_unit_id = unit.unit_id;
    if (!moves(unit.kind)) return;
    tables.registry(unit.team, unit.kind).unit_array.at(unit.unit_id) = unit_moved;
}

}  // namespace pellavint
