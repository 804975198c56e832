/*
 * Sorts a message by its type and stores or applies it. The client's side changes units in the
 * world or the tables and fills the received selection; the host's side only copies commands and
 * cells into fields of its own. A host that is also a client can thus do both without one
 * overwriting the other.
 */
#include "modes/mode_messages.h"

#include "modes/strategy/unit_messages.h"
#include "platform/overloaded.h"

namespace pellavint {

void receive_mode_message(World& world, const Game& game, ModesState& modes,
                          const Message& message) {
    UnitTables& units = modes.units;
    SelectionState& selections = modes.selections;
    // The generic lambda at the end takes the types that have no reaction; an exact match is
    // preferred to it, and without it std::visit would not compile.
    const Overloaded reactions{
        [&](const AddUnit& unit) { add_unit(world, game, unit); },
        [&](const RemoveUnit& unit) { remove_unit(units, unit); },
        [&](const MoveUnit& unit) { move_unit(units, unit); },
        [&](const CommandArray& commands) { units.commands_array = commands.grid.front(); },
        [&](const SelectionOne& source) {
            selections.recieve_x = source.x;
            selections.recieve_y = source.y;
        },
        [&](const SelectionTwo& destination) {
            selections.recieve2_x = destination.x;
            selections.recieve2_y = destination.y;
            selections.sender = destination.sender;
            // Only the destination marks a move as ready, so the source has to arrive first;
            // otherwise the move would start from the previous source.
            selections.process_selections = true;
        },
        [](const auto&) {},
    };
    std::visit(reactions, message);
}

void note_relayed_mode_message(ModesState& modes, const Message& message) {
    SelectionState& selections = modes.selections;
    const Overloaded notes{
        [&](const CommandArray& commands) {
            // Kept by sender, unlike the client's commands_array, where the latest message
            // replaces the one before.
            modes.units.sent_commands_array[commands.sender] = commands.grid.front();
        },
        [&](const SelectionOne& source) {
            selections.master_recieve_x = source.x;
            selections.master_recieve_y = source.y;
        },
        [&](const SelectionTwo& destination) {
            selections.master_recieve2_x = destination.x;
            selections.master_recieve2_y = destination.y;
        },
        [](const auto&) {},
    };
    std::visit(notes, message);
}

}  // namespace pellavint
