/*
 * Finds legal moves and plays them through the mouse, for tests that need a real match in
 * progress. is_legal judges a move from the cells, find_move searches with it, and carry and play
 * turn the result into scrolling, wheel turns and clicks on the player's screen. Each of those
 * actions runs frames on the whole table, so the state read afterwards is already up to date.
 */
#include "support/moves.h"

#include <algorithm>

#include "core/layouts.h"
#include "pad/pad_layout.h"
#include "rules/view_tables.h"

namespace pellavint {

bool is_legal(const Board& board, const Board& fresh, Seat seat, const Move& move) {
    // Tells whether the seat owns a cell at one of the steps. The bounds check comes first, since
    // a step from an edge cell can leave the board.
    const auto own_at = [&](Cell from, std::initializer_list<Cell> steps) {
        return std::ranges::any_of(steps, [&](Cell step) {
            return board.contains(from + step) && board.board_array[from + step] == seat.number;
        });
    };
    // The view number must exist for the piece, as it is used here as an index without a check.
    for (const Cell step : views_of(move.piece)[move.view].cells()) {
        const Cell cell = move.anchor + step;
        if (!board.is_open(cell) || own_at(cell, {{0, 1}, {0, -1}, {1, 0}, {-1, 0}})) return false;
    }
    // Only the anchor is tested for a corner contact. Views put each usable corner cell of a piece
    // on the anchor, so a contact at another cell is the business of another view.
    return own_at(move.anchor, {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) ||
           fresh.AI_player_array[seat][move.anchor] == buildable_mark(seat);
}

std::optional<Move> find_move(Player& player, PieceId piece) {
    const Seat seat = player.session().my_client_id;
    Board fresh;
    set_up_board(fresh, player.session().game_board, seat);
    std::optional<Move> found;
    fresh.for_each_cell([&](Cell anchor) {
        // Once a move is found the remaining cells are still visited, but `!found` keeps the loop
        // from starting and the first result stands.
        for (int view = 0; !found && view < std::ssize(views_of(piece)); ++view) {
            const Move move{piece, view, anchor};
            if (is_legal(player.board(), fresh, seat, move)) found = move;
        }
    });
    return found;
}

object_Place* pad_piece(Player& player, PieceId piece) {
    object_Place* found = nullptr;
    player.world().for_each<object_Place>([&](object_Place& in_pad) {
        if (in_pad.unit_id == piece) found = &in_pad;
    });
    return found;
}

Point centre_of(const Board& board, Cell cell) {
    return board.corner_of(cell) + Point{1, 1} * (board.CellSize / 2);
}

void scroll_to(Player& player, PieceId piece) {
    const double wanted = slot_size * static_cast<int>(piece);
    const PadState& pad = player.state().pad;
    // `pad` is a reference, so each click is seen in the next comparison. The limit on clicks ends
    // the loop if the wanted position is never hit exactly.
    for (int clicks = 0; pad.scroll_x != wanted && clicks <= piece_count; ++clicks) {
        const bool right = pad.scroll_x < wanted;
        player.click(right ? at::scroll_right : at::scroll_left);
        if (right) player.act({});
    }
}

void pick_up(Player& player, PieceId piece) {
    scroll_to(player, piece);
    player.press(at::current_slot);
    // Leaves a frame between press and release, so the piece is not picked up and let go in one.
    player.act({});
    player.release(at::current_slot);
}

void carry(Player& player, const Move& move) {
    pick_up(player, move.piece);
    const object_Place* carried = pad_piece(player, move.piece);
    // The wheel counts against the view number: from view 0 to view 3 it turns by 0 - 3 = -3
    // notches.
    if (carried) player.wheel(carried->rotation_view - move.view);
    player.point_at(centre_of(player.board(), move.anchor));
}

void play(Player& player, const Move& move) {
    carry(player, move);
    player.click(centre_of(player.board(), move.anchor));
}

void play(Player& player, PieceId piece) {
    play(player, find_move(player, piece).value());
}

int cells_of(const Board& board, Seat seat) {
    int cells = 0;
    board.for_each_cell(
        [&](Cell cell) { cells += board.board_array[cell] == seat.number ? 1 : 0; });
    return cells;
}

void play_out(Table& table) {
    for (Player& player : table.players) player.click(at::auto_play);
    Player& host = table.players.front();
    // Ends after seat_count rounds in a row in which the host's board stayed the same. A single
    // changed cell starts the count again, so one seat that is out of moves does not stop the
    // others.
    for (int skips_in_a_row = 0; skips_in_a_row < seat_count;) {
        const Grid before = host.board().board_array;
        table.settle();
        const bool stuck = host.board().board_array == before;
        if (stuck) host.click(at::skip);
        skips_in_a_row = stuck ? skips_in_a_row + 1 : 0;
    }
    table.settle();
}

}  // namespace pellavint
