/*
 * Snaps a new piece to the cell grid, then waits for one alarm before copying its creator's team
 * and view into what on_draw uses; until then it shows white and view 0.
 */
#include "modes/board_unit.h"

#include <cmath>

#include "art/cell_sprites.h"
#include "core/colors.h"
#include "pad/piece_sprites.h"

namespace pellavint {
namespace {

constexpr int alarm_take_over = 4;
constexpr int frames_for_the_creator = 2;

// Halves round away from zero: if cells were 10 wide, 25 would go to 30 and 24 to 20.
double snapped(double coordinate) {
    return std::round(coordinate / piece_cell_size) * piece_cell_size;
}

}  // namespace

void object_piece::on_create() {
    if (unit_id == PieceId::_5M) return destroy();  // the one piece that makes no unit
    position = {snapped(position.x), snapped(position.y)};
    set_alarm(alarm_take_over, frames_for_the_creator);
}

void object_piece::on_alarm(int) {
    set_view = rotation_view;
    my_color = script_get_color(team, my_color);
}

void object_piece::on_draw(DrawList& draw) {
    draw.sprite(sprite_piece(unit_id), set_view, position, {.tint = my_color});
}

}  // namespace pellavint
