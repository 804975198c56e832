/*
 * Draws the panel of seats, with colours, names and scores, and a last row for the turn and its
 * seconds. Both panel classes share draw_panel and differ in sprite, font and offset, and in when
 * they count. object_score_box advances the match's turn_timer in its step, object_box_score_old
 * while it draws. Both write the same counter, so two panels in one room would make the turn's
 * time run twice as fast.
 */
#include "core/score_box.h"

#include <limits>

#include "art/cell_sprites.h"
#include "art/control_sprites.h"
#include "art/fonts.h"
#include "core/colors.h"
#include "core/rooms.h"

namespace pellavint {
namespace {

constexpr double margin = 4;
constexpr double row_height = 16;
constexpr Point label_column{4, 0};
constexpr Point color_column{36, 0};
constexpr Point number_column{56, 0};
constexpr Point name_column{88, 0};

// A turn without a time limit may never end.
void count_frame(Match& match) {
    // Stops at the largest int, since one more would be a signed overflow, which is undefined.
    if (match.turn_timer < std::numeric_limits<int>::max()) ++match.turn_timer;
}

void draw_color_cell(DrawList& draw, Seat seat, Point at) {
    draw.sprite(sprite_black_back, 0, at, {.alpha = 0.5});
    draw.sprite(sprite_board_cell_outline, 0, at);
    draw.sprite(sprite_single, 0, at, {.tint = script_get_color(seat.number)});
}

void draw_panel(DrawList& draw, const Game& game, Point corner, const Sprite& box, Font font) {
    draw.sprite(box, 1, corner, {.alpha = 0.5});
    Point row = corner + Point{0, margin};
    // Captures row by reference, so each call writes on the current row. The clip starts at the
    // row's left edge whatever the column, so a long name is cut at the box's margin.
    const auto text = [&](std::string_view shown, Point column) {
        const Rect room{row.x, row.y, box.box.width - margin, row_height};
        draw.text(shown, row + column, {.font = font, .clip = room});
    };

    const Match& match = game.match;
    for (const Seat seat : all_seats) {
        draw_color_cell(draw, seat, row + color_column);
        text(game.session.name_of(seat), name_column);
        if (game.session.game_started) {
            text(std::to_string(match.player_score[seat]), number_column);
            if (match.player_auto[seat]) text("Auto", label_column);
        }
        row.y += row_height;
    }
    // The loop has left row one below the last seat, which is where the turn goes.
    text("Turn: ", label_column);
    draw_color_cell(draw, match.turn, row + color_column);
    text(std::to_string(match.turn_timer / frame_rate), number_column);
}

}  // namespace

void object_score_box::on_step() {
    count_frame(game_.match);
}

void object_score_box::on_draw(DrawList& draw) {
    draw_panel(draw, game_, view_corner(world()) + Point{4, 4}, sprite_score_box2, font_score);
}

void object_box_score_old::on_draw(DrawList& draw) {
    count_frame(game_.match);
    draw_panel(draw, game_, view_corner(world()) + Point{8, 8}, sprite_score_box, font_score_info);
}

}  // namespace pellavint
