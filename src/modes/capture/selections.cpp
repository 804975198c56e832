/*
 * Sends a cell as a source or destination message under the local client's seat, and keeps a copy
 * by click number. The public functions differ only in the message type they pass to one template.
 */
#include "modes/capture/selections.h"

#include <tuple>

namespace pellavint {
namespace {

template <class SelectionMessage>
void send_selection(Game& game, SelectionState& selections, Cell cell, int click) {
    const auto [x, y] = cell;
    game.link.send(SelectionMessage{game.session.my_client_id, selections.unit_id, x, y});
    // The click number and the message type are independent: a SelectionTwo with click 1 would be
    // kept as the source.
    if (click == 1) std::tie(selections.send_x, selections.send_y) = std::tie(x, y);
    if (click == 2) std::tie(selections.send2_x, selections.send2_y) = std::tie(x, y);
}

}  // namespace

void script_send_selection_one(Game& game, SelectionState& selections, Cell cell, int click) {
    send_selection<SelectionOne>(game, selections, cell, click);
}

void script_send_selection_two(Game& game, SelectionState& selections, Cell cell, int click) {
    send_selection<SelectionTwo>(game, selections, cell, click);
}

void script_send_selection_two_AI(Game& game, SelectionState& selections, Seat, Cell cell,
                                  int click) {
    script_send_selection_two(game, selections, cell, click);
}

}  // namespace pellavint
