/*
 * Carries out the clicks on the Auto and Grid buttons, and draws the help box and the background's
 * number. The buttons act by changing the shared Match, which the match control reads when it
 * draws the board and shows or hides the pad.
 */
#include "core/match_buttons.h"

#include "art/cell_sprites.h"

namespace pellavint {
namespace {

constexpr Rect help_box{60, 620, 384, 102};
constexpr Point help_margin{2, 2};
constexpr double help_line_height = 20;
constexpr std::array help_lines{
    "Select drag and drop to move your pieces.",
    "Use the piece pad to select your piece and rotate it for ",
    "placement on the board. Points are given for each cell ",
    "occupied on the board. You can place pieces on the board ",
    "where you have a build point in your color.",
};

}  // namespace

void object_btn_auto_play::on_click() {
    Match& match = game.match;
    const Seat local = game.session.my_client_id;
    match.auto_on = !match.auto_on;
    // An id that plays no seat changes auto_on alone.
    if (local.plays()) match.player_auto[local] = !match.player_auto[local];
    // The host's flags are the ones that count, so any other machine has to report the change.
    if (!game.session.master) tell_host_(local, match.auto_on);
}

void object_game_help::on_draw(DrawList& draw) {
    MatchButton::on_draw(draw);
    if (!game.match.show_help || game.session.show_game_keyboard) return;

    draw.rectangle(help_box, black);
    Point at = help_box.corner() + help_margin;
    // Five lines of 20 and the margin of 2 fill the box's height of 102 exactly; another line
    // needs a taller box.
    for (const char* line : help_lines) {
        draw.text(line, at, {.font = font_text_box});
        at.y += help_line_height;
    }
}

void object_change_back_colors::on_click() {
    // Wraps from 6 to 0, which keeps the number a valid frame of the background sprite.
    game.match.grid_sprite = (game.match.grid_sprite + 1) % cell_background_count;
}

void object_change_back_colors::on_draw(DrawList& draw) {
    // The label is refreshed before the base class draws it.
    Name = std::to_string(game.match.grid_sprite);
    MatchButton::on_draw(draw);
}

}  // namespace pellavint
