/*
 * Applies moves to a CaptureGrids and judges who is left. A received move is read from the shared
 * SelectionState and played on the caller's grids, while a computer's move is announced and then
 * played on the mode's own grids; both leave their hits in add_score. The search for a win works
 * on flags that it refreshes one seat at a time.
 */
#include "modes/capture/capture_mode.h"

#include <algorithm>

#include "modes/capture/selections.h"

namespace pellavint {

void CaptureMode::script_plug_in_selections(CaptureGrids& own_grids, Seat sending_player,
                                            Seat my_other_player) {
    const Cell source{selections_.recieve_x, selections_.recieve_y};
    const Cell destination{selections_.recieve2_x, selections_.recieve2_y};
    if (sending_player != my_other_player) return;
    if (!own_grids.contains(source) || !own_grids.contains(destination)) return;

    // Cleared only once the move is accepted; a refused one stays marked as waiting.
    selections_.process_selections = false;
    selections_.sender = sending_player;
    my_other = my_other_player;
    plug_in = move_made = testing = true;
    add_score = plug_in_damage = own_grids.move(source, destination, [&](int seat, int team) {
        return seat == my_other_player.number || team == other_team_id;
    });
}

void CaptureMode::script_ai_plug_in_selections(Cell source, Cell destination, Seat turn_count) {
    if (!grids.contains(source) || !grids.contains(destination)) return;
    constexpr int second_click = 2;
    script_send_selection_two_AI(game_, selections_, AI_sender, destination, second_click);
    add_score =
        grids.move(source, destination, [=](int seat, int) { return seat == turn_count.number; });
}

void CaptureMode::script_search_for_win(Seat turn_count) {
    if (game_over) return;
    // The other seats keep the flag from their own last search, so the result is only as fresh as
    // the oldest of them.
    if (turn_count.plays()) found[turn_count] = is_on_board(turn_count);
    if (std::ranges::count(found.values, true) != 1) return;

    // The count of exactly one guarantees that find_if hits, so its result can be dereferenced.
    win = *std::ranges::find_if(all_seats, [this](Seat seat) { return found[seat]; });
    const Seat local = game_.session.my_client_id;
    if (local.plays()) ++(local == win ? my_wins : my_loose);
}

// The mode is played on 6 by 6 cells, however large the grids are.
bool CaptureMode::is_on_board(Seat seat) const {
    const int last = std::min(5, grids.array_size);
    for (int x = 0; x <= last; ++x) {
        for (int y = 0; y <= last; ++y) {
            if (grids.board_array[x][y] == player[seat]) return true;
        }
    }
    return false;
}

}  // namespace pellavint
