/*
 * Checks whether a drop may happen now and hands it to the placement rules; also looks up whether
 * the computer has placed a piece for the local seat.
 */
#include "pad/carrying.h"

#include "rules/placement.h"

namespace pellavint {

Drop drop_on_board(Game& game, PieceId piece, int view, Point pointer) {
    const Seat local = game.session.my_client_id;
    if (game.match.turn != local || game.match.move_pending) return Drop::ignored;

    const std::optional<Cell> anchor = game.board.cell_at(pointer);
    if (!anchor || !game.board.is_open(*anchor)) return Drop::ignored;
    return try_to_place(game.board, piece, view, local, *anchor) ? Drop::placed : Drop::refused;
}

bool placed_by_computer(const Game& game, PieceId piece) {
    const Seat local = game.session.my_client_id;
    // plays() comes first, so that only a playing seat is used as an index.
    return local.plays() && game.match.AI_piece[local].contains(piece);
}

}  // namespace pellavint
