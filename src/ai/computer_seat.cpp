#include "ai/computer_seat.h"

#include "core/turn_data.h"
#include "platform/world.h"
#include "rules/placement.h"
#include "rules/view_tables.h"

namespace pellavint {
namespace {

using enum PieceId;

// The Z5 gets a second chance, at a build point drawn afresh.
constexpr std::array piece_order{Lnub, Z5, LZ, boxNub, Inub, _5M, _5Angle, _5C, Plus, T5,  _5L,
                                 Z5,   I5, I4, I3,     I2,   _4L, Box,     T4,  Z4,   _3L, Single};

// With no more candidates than this the search takes the last, and draws none.
constexpr int few_candidates = 5;

}  // namespace

void object_AI_player::on_create() {
    game_.match.AI_piece[AI_player] = {};
    constexpr Seat first_guest{2};
    if (AI_player == first_guest && game_.session.my_client_id == first_guest) {
        game_.match.player_auto[first_guest] = false;
    }
}

void object_AI_player::on_step() {
    const Match& match = game_.match;
    if (!game_.session.master || match.turn != AI_player || !match.player_auto[AI_player]) return;

    // A move or a skip that the server is relaying may be this very turn's. Moving before the
    // host has heard it would also put the two in another order here than everywhere else.
    if (match.move_pending || game_.link.turn_changes_under_way > 0) return;
    script_player_auto_place();
}

void object_AI_player::script_player_auto_place() {
    for (const PieceId piece : piece_order) {
        if (has_placed(piece) || game_.match.turn != AI_player) continue;
        script_AI_place(piece);
        if (game_.match.turn == AI_player.next()) script_send_turn_data(game_, AI_player, piece);
    }
    script_reset_arrays(game_, AI_player);
}

void object_AI_player::script_AI_place(PieceId piece) {
    if (has_placed(piece)) return;
    Board& board = game_.board;
    script_temp_board_array(board);
    board.current_player_array = board.AI_player_array[AI_player];

    script_search_buildable(buildable_mark(AI_player));
    for (int view = 0; view < std::ssize(views_of(piece)); ++view) {
        if (!try_to_place(board, piece, view, AI_player, ai_.anchor())) continue;
        game_.match.AI_piece[AI_player].insert(piece);
        script_turn_control(game_, AI_player);
        break;
    }
    script_reset_arrays(game_, AI_player);
}

// It looks at the marks alone, so it may choose a cell that another seat has covered since.
void object_AI_player::script_search_buildable(CellCode buildable) {
    const Grid& marks = game_.board.AI_player_array[game_.match.turn];
    candidates_.clear();
    game_.board.for_each_cell([&](Cell cell) {
        if (marks[cell] == buildable) candidates_.push_back(cell);
    });
    ai_.totalSearch = static_cast<int>(candidates_.size());
    if (candidates_.empty()) return;

    const Cell chosen = ai_.totalSearch > few_candidates
                            ? candidates_[world().platform().random.below(ai_.totalSearch)]
                            : candidates_.back();
    ai_.Search_Xacross = chosen.across;
    ai_.Search_Ydown = chosen.down;
}

// By the computer, or by hand before Auto was switched on.
bool object_AI_player::has_placed(PieceId piece) const {
    return game_.match.AI_piece[AI_player].contains(piece) ||
           game_.match.relayed_piece[AI_player].contains(piece);
}

void script_turn_control(Game& game, Seat seat) {
    if (game.match.player_auto[seat]) {
        script_save_status(game, seat);
        hand_turn_on(game, seat);
    }
    script_reset_arrays(game, seat);
}

void script_save_status(Game& game, Seat seat) {
    if (game.session.master && seat.plays()) {
        game.board.AI_player_array[seat] = game.board.current_player_array;
    }
}

void script_send_auto_status(Link& link, Seat seat, bool auto_on) {
    link.send(AutoStatus{seat, auto_on});
}

}  // namespace pellavint
