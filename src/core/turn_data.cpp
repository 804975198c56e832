#include "core/turn_data.h"

namespace pellavint {
namespace {

std::vector<CellCode> in_grid_order(const Board& board, const Grid& grid) {
    std::vector<CellCode> codes;
    board.for_each_cell([&](Cell cell) { codes.push_back(grid[cell]); });
    return codes;
}

Grid from_grid_order(const Board& board, const std::vector<CellCode>& codes) {
    Grid grid;
    std::size_t next = 0;
    board.for_each_cell([&](Cell cell) { grid[cell] = codes.at(next++); });
    return grid;
}

// A move that crossed a skip, or a late echo, carries a board older than ours. Pieces never
// leave the board, so whatever it lacks stays.
void take_over_board(Board& board, const Grid& received) {
    board.for_each_cell([&](Cell cell) {
        CellCode& own = board.board_array[cell];
        if (received[cell] != open || !is_covered(own)) own = received[cell];
    });
}

// Marks only ever rise in this order.
int strength_of(CellCode mark, Seat seat) {
    if (mark == covered_by(seat)) return 3;
    if (mark == illegal_mark(seat)) return 2;
    return mark == buildable_mark(seat) ? 1 : 0;
}

// A player's drop can cross the computer's move for the same seat. Then each grid lacks the
// other's piece, and the seat needs the marks of both.
void take_over_marks(Board& board, Seat seat, const Grid& received) {
    Grid& own = board.AI_player_array[seat];
    bool crossed = false;
    board.for_each_cell([&](Cell cell) {
        crossed = crossed || (own[cell] == covered_by(seat) && received[cell] != own[cell]);
    });
    board.for_each_cell([&](Cell cell) {
        const bool kept =
            crossed && strength_of(own[cell], seat) > strength_of(received[cell], seat);
        if (!kept) own[cell] = received[cell];
    });
}

}  // namespace

void script_reset_arrays(Game& game, Seat player) {
    Board& board = game.board;
    Grid& seat_grid = board.AI_player_array[player];
    board.for_each_cell([&](Cell cell) {
        const CellCode mark = board.current_player_array[cell];
        if (mark == buildable_mark(player) || mark == illegal_mark(player)) seat_grid[cell] = mark;
        if (board.board_array[cell] == covered_by(player)) seat_grid[cell] = covered_by(player);
    });
    const Seat local = game.session.my_client_id;
    board.current_player_array =
        local.plays() ? board.AI_player_array[local] : board.temp_board_array;
}

void script_send_turn_data(Game& game, Seat player, PieceId piece) {
    script_reset_arrays(game, player);

    // The computer has handed the turn on before it sends. A move by hand has not, so the host
    // must hear it back, even if the seat's Auto is on.
    Match& match = game.match;
    const bool by_hand = match.turn == player;
    if (by_hand) match.move_pending = true;

    const Board& board = game.board;
    game.link.send(TurnData{.mover = player,
                            .auto_field = !by_hand && match.player_auto[match.turn],
                            .piece = piece,
                            .board = in_grid_order(board, board.board_array),
                            .seat_grid = in_grid_order(board, board.AI_player_array[player])});
}

void apply_turn_data(Game& game, const TurnData& move) {
    Board& board = game.board;
    take_over_board(board, from_grid_order(board, move.board));
    if (!move.mover.plays()) return;

    take_over_marks(board, move.mover, from_grid_order(board, move.seat_grid));
    if (move.mover == game.session.my_client_id) {
        // The host may have played this seat, and then our own marks are out of date.
        board.current_player_array = board.AI_player_array[move.mover];
    }
    game.match.relayed_piece[move.mover].insert(move.piece);

    const bool handed_on_by_computer = game.match.AI_piece[move.mover].contains(move.piece) &&
                                       game.match.turn == move.mover.next();
    if (!handed_on_by_computer) hand_turn_on(game, move.mover);
}

void hand_turn_on(Game& game, Seat from) {
    Match& match = game.match;
    match.turn = from.next();
    match.turn_timer = 0;
    if (match.turn != game.session.my_client_id) match.move_pending = false;
}

}  // namespace pellavint
