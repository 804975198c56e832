/*
 * Sets up a match, watches the turn's time limit and draws the board. on_create resets the match
 * state, lays out the board and only then calls seat_players_, which depends on that board.
 * Drawing also does the scoring: the scores are counted afresh from board_array, so a score
 * written elsewhere lasts only until the next draw.
 */
#include "core/match_control.h"

#include "art/cell_sprites.h"
#include "core/colors.h"
#include "core/layouts.h"
#include "core/rooms.h"

namespace pellavint {

void object_pell_game_control::on_create() {
    const Session& session = game_.session;
    // Members not named here return to their starting values, so nothing carries over from an
    // earlier match.
    game_.match = {.max_turn_time = session.game_turntime_option * frame_rate,
                   .set_color = script_get_color(session.my_client_id.number)};
    for (const Seat seat : all_seats) {
        // Seat 1 is the host's, whatever its name.
        game_.match.player_auto[seat] = seat != Seat{1} && session.name_of(seat) == empty_seat_name;
    }
    set_up_board(game_.board, session.game_board, session.my_client_id, view_corner(world()));
    seat_players_();
}

void object_pell_game_control::on_step() {
    const Session& session = game_.session;
    Match& match = game_.match;

    // The keyboard and the help box take the pad's place on the screen.
    const bool pad_shown = !session.show_game_keyboard && !match.show_help;
    world().cameras[pad_camera].visible = pad_shown;
    world().cameras[mini_icon_camera].visible = pad_shown;

    // Only the host ends a turn, so the machines do not each send a skip.
    if (session.master && session.game_timer && match.turn_timer > match.max_turn_time) {
        // Reset before sending; otherwise the next step would find the time still exceeded and
        // could send a second skip before the turn changes.
        match.turn_timer = 0;
        game_.link.send(SkipTurn{match.turn});
    }
}

void object_pell_game_control::on_draw(DrawList& draw) {
    // Cleared first, or each draw would add the whole board to the scores again.
    game_.match.player_score = {};
    game_.board.for_each_cell([&](Cell cell) {
        const CellCode code = game_.board.board_array[cell];
        if (is_covered(code)) ++game_.match.player_score[{code}];
        // Cells cut out of the board are not drawn, so whatever lies behind them shows.
        if (code != off_board) draw_cell(draw, cell);
    });
}

void object_pell_game_control::draw_cell(DrawList& draw, Cell cell) const {
    const Board& board = game_.board;
    const Point at = board.corner_of(cell);
    draw.sprite(sprite_black_back_24, game_.match.grid_sprite, at, {.alpha = 0.5});
    draw.sprite(sprite_board_cell_outline_24, 0, at);

    if (const CellCode code = board.board_array[cell]; is_covered(code)) {
        draw.sprite(sprite_single_24, 0, at);
        draw.sprite(sprite_single_24, 0, at, {.tint = script_get_color(code)});
        // A covered cell shows no build points, even if a seat's grid still marks one there.
        return;
    }
    for (const Seat seat : all_seats) {
        // Several seats may have a build point on the same cell. Their discs share one place, so
        // the last seat's lies on top.
        if (board.AI_player_array[seat][cell] != buildable_mark(seat)) continue;
        draw.sprite(sprite_build_point3_24, 0, at, {.tint = script_get_color(seat.number)});
    }
}

}  // namespace pellavint
